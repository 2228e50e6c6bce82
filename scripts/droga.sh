#!/usr/bin/env bash
# Checks the road of folders (FISKANO_FOLDERS in the top CMakeLists.txt): a file may include the
# headers of its own folder and of the folders before it, never of a later one; a form's folder
# never includes another form's folder; only platform/ includes the outside libraries' headers.
# Prints every offending include as file:line: include, and fails when there is one.
# Usage: droga.sh [source root]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# The road, in order, from the top CMakeLists.txt.
droga=$(awk '/^set\(FISKANO_FOLDERS/ { w = 1; sub(/^set\(FISKANO_FOLDERS/, "") }
  w { l = $0; sub(/\).*/, "", l); printf "%s ", l; if ($0 ~ /\)/) exit }' CMakeLists.txt)
[ -n "${droga// /}" ] || { echo "droga.sh: brak FISKANO_FOLDERS w CMakeLists.txt"; exit 2; }

foldery=()
for f in $droga; do [ -d "$f" ] && foldery+=("$f"); done
[ ${#foldery[@]} -gt 0 ] || { echo "Droga folderów w porządku."; exit 0; }

grep -rHn --include='*.h' --include='*.cpp' --include='*.in' -E '^[[:space:]]*#[[:space:]]*include' "${foldery[@]}" |
awk -v droga="$droga" '
  BEGIN { n = split(droga, d, /[ \t]+/); k = 0; for (i = 1; i <= n; i++) if (d[i] != "") road[++k] = d[i]; n = k }
  # The place on the road of a path: its longest folder of the road; 0 for none.
  function miejsce(p,   i, best, len) {
    best = 0; len = 0
    for (i = 1; i <= n; i++)
      if (index(p, road[i] "/") == 1 && length(road[i]) > len) { best = i; len = length(road[i]) }
    return best
  }
  function formularz(p,   a) {
    if (p ~ /^(returns|attachments|declarations)\/[^\/]+\//) { split(p, a, "/"); return a[1] "/" a[2] }
    return ""
  }
  {
    plik = $0; sub(/:.*/, "", plik)
    reszta = substr($0, length(plik) + 2); nr = reszta; sub(/:.*/, "", nr)
    tekst = substr(reszta, length(nr) + 2)
    wlasne = miejsce(plik)
    if (wlasne == 0) next
    if (match(tekst, /"[^"]+"/)) {
      cel = substr(tekst, RSTART + 1, RLENGTH - 2)
      c = miejsce(cel)
      if (c > wlasne) { printf "%s:%s: %s  (%s stoi na drodze za %s)\n", plik, nr, tekst, road[c], road[wlasne]; bledy++ }
      cf = formularz(cel)
      if (cf != "" && formularz(plik) != "" && cf != formularz(plik)) { printf "%s:%s: %s  (formularz sięga do innego formularza: %s)\n", plik, nr, tekst, cf; bledy++ }
    } else if (road[wlasne] != "platform" && match(tekst, /<[^>]+>/)) {
      cel = substr(tekst, RSTART + 1, RLENGTH - 2)
      if (cel ~ /^(Q[A-Za-z]*|qt[a-z]*\/.*|libxml\/.*|xmlsec\/.*|openssl\/.*|curl\/.*|shapefil\.h|iconv\.h)$/) {
        printf "%s:%s: %s  (nagłówek biblioteki zewnętrznej poza platform/)\n", plik, nr, tekst; bledy++
      }
    }
  }
  END {
    if (bledy > 0) { printf "Droga folderów złamana: %d włączeń.\n", bledy; exit 1 }
    print "Droga folderów w porządku."
  }'
