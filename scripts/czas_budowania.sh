#!/usr/bin/env bash
# Measures what a new machine waits for: a fresh clone of the committed tree, configured, built and
# tested on two cores without ccache. Prints the wall time of each step and the processor time it
# took (user + system), which a busy machine inflates less.
# Usage: czas_budowania.sh [commit]   (HEAD when not given); FISKANO_RDZENIE picks the cores (0,1).
set -euo pipefail
zrodlo="$(cd "$(dirname "$0")/.." && pwd)"
wersja="${1:-HEAD}"
rdzenie="${FISKANO_RDZENIE:-0,1}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
git clone -q --no-local "$zrodlo" "$tmp/fiskano"
cd "$tmp/fiskano"
git checkout -q "$wersja"
export CCACHE_DISABLE=1 QT_QPA_PLATFORM=offscreen
krok() { # name, command...
  local nazwa="$1"; shift
  /usr/bin/time -f "$nazwa %e %U %S" -o "$tmp/czas" taskset -c "$rdzenie" "$@" >"$tmp/$nazwa.log" 2>&1 ||
    { tail -20 "$tmp/$nazwa.log"; exit 1; }
  cat "$tmp/czas" >>"$tmp/czasy"
}
krok konfiguracja cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFISKANO_CCACHE=OFF
krok budowanie cmake --build build -j2
krok testy ctest --test-dir build -j2 --timeout 900
awk '{ printf "%-13s %6.0f s zegara, %6.0f s procesora\n", $1, $2, $3 + $4; z += $2; p += $3 + $4 }
  END { printf "%-13s %6.0f s zegara, %6.0f s procesora\n", "razem", z, p }' "$tmp/czasy"
