#!/usr/bin/env bash
# The road check on a small tree of its own: clean it passes; each planted include makes it fail
# and name the file, the line and the include.
set -uo pipefail
skrypt="$(cd "$(dirname "$0")/../.." && pwd)/scripts/droga.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

drzewo() {
  rm -rf "$tmp/r"; mkdir -p "$tmp/r"; cd "$tmp/r" || exit 1
  printf 'set(FISKANO_FOLDERS\n  platform app/globalne\n  forms/data forms/page\n  returns\n  app)\n' > CMakeLists.txt
  mkdir -p platform/gui forms/data forms/page app/globalne returns/pit37 returns/pito app
  printf '#include <QWidget>\n' > platform/gui/Okno.cpp
  printf '#include "app/globalne/Zmienne.h"\n#include "platform/gui/Okno.h"\n' > forms/data/Dane.h
  printf '#include "forms/data/Dane.h"\n' > forms/page/Strona.cpp
  printf '#include "forms/page/Strona.h"\n#include "returns/pit37/Pit37.h"\n' > returns/pit37/Oblicz.cpp
  printf '#include "returns/pito/Pito.h"\n#include "forms/page/Strona.h"\n' > app/Okno.cpp
}

bledy=0
sprawdz() { # description, expected exit code, expected text ("" none)
  local wynik kod
  wynik=$(bash "$skrypt" "$tmp/r" 2>&1); kod=$?
  if [ "$kod" -ne "$2" ] || { [ -n "$3" ] && ! grep -qF -- "$3" <<<"$wynik"; }; then
    echo "BŁĄD: $1: kod $kod (oczekiwany $2)"; echo "$wynik"; bledy=$((bledy + 1))
  else
    echo "ok: $1"
  fi
}

drzewo
sprawdz "czyste drzewo" 0 ""

przypadki=(
  "forms/data/Dane.h|#include \"forms/page/Strona.h\"|forms/data/Dane.h:3: #include \"forms/page/Strona.h\""
  "forms/page/Strona.cpp|#include \"app/Okno.h\"|forms/page/Strona.cpp:2: #include \"app/Okno.h\""
  "app/globalne/Zmienne.h|#include \"app/Okno.h\"|app/globalne/Zmienne.h:1: #include \"app/Okno.h\""
  "returns/pit37/Oblicz.cpp|#include \"returns/pito/Pito.h\"|innego formularza: returns/pito"
  "forms/data/Dane.h|#include <QString>|forms/data/Dane.h:3: #include <QString>"
)
for p in "${przypadki[@]}"; do
  IFS='|' read -r plik wlaczenie oczekiwany <<<"$p"
  drzewo
  printf '%s\n' "$wlaczenie" >> "$plik"
  sprawdz "$plik z $wlaczenie" 1 "$oczekiwany"
done

[ "$bledy" -eq 0 ]
