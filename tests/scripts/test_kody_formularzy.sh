#!/usr/bin/env bash
# The generic layers know no form code: forms/ names none outside the registry's table of the
# program's standard entries (forms/data/RejestrFormularzy.cpp). A form's facts belong in its entry.
set -euo pipefail
cd "$(dirname "$0")/../.."
znalezione=$(grep -rnE --include='*.cpp' --include='*.h' '"(PIT[0-9A-Z]*|ORDZU|DSF1)"' forms |
  grep -v '^forms/data/RejestrFormularzy.cpp:' || true)
if [ -n "$znalezione" ]; then
  echo "Kody formularzy poza tabelą rejestru:"
  echo "$znalezione"
  exit 1
fi
echo "forms/ nie zna żadnego kodu formularza."
