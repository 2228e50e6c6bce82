#!/usr/bin/env bash
# Installs what is missing, builds and starts the program; an optional argument is a set file.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/zaleznosci.sh
bash scripts/zbuduj.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Brak ekranu: program startuje w wirtualnym ekranie (xvfb-run)."
  exec xvfb-run -a ./build/fiskano "$@"
fi
exec ./build/fiskano "$@"
