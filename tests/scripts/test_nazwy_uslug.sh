#!/usr/bin/env bash
# Every service the code calls by a written name is one of the names of NazwyUslug
# (app/globalne/Uslugi.h): a name typed twice drifts apart and the call then fails at run time.
set -euo pipefail
cd "$(dirname "$0")/../.."
nazwy=$(sed -n '/^namespace NazwyUslug/,/^}/p' app/globalne/Uslugi.h | grep -oE '= "[^"]+"' | sed 's/^= "//; s/"$//' | sort -u)
[ -n "$nazwy" ] || { echo "Brak nazw w NazwyUslug"; exit 1; }
foldery=$(awk '/^set\(FISKANO_FOLDERS/ { w = 1; sub(/^set\(FISKANO_FOLDERS/, "") }
  w { l = $0; sub(/\).*/, "", l); printf "%s ", l; if ($0 ~ /\)/) exit }' CMakeLists.txt)
istniejace=()
for f in $foldery; do [ -d "$f" ] && istniejace+=("$f"); done
wywolania=$(grep -rhoE --include='*.cpp' --include='*.h' \
  '\b(Usluga|UslugaJesliJest|UslugaPolecenia|UslugaDostepna|RejestrujUsluge|UsunUsluge)\(\s*"[^"]*"' "${istniejace[@]}" |
  sed -E 's/^[^"]*"//; s/"$//' | sort -u || true)
brak=$(comm -23 <(printf '%s\n' "$wywolania" | sed '/^$/d') <(printf '%s\n' "$nazwy"))
if [ -n "$brak" ]; then
  echo "Usługi wołane po nazwie spoza NazwyUslug:"
  printf '  %s\n' $brak
  exit 1
fi
echo "Wszystkie wołane usługi są w NazwyUslug ($(printf '%s\n' "$nazwy" | wc -l) nazw)."
