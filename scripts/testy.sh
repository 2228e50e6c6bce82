#!/usr/bin/env bash
# Installs what is missing, builds everything (benchmarks included) and runs every test without a
# display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/zaleznosci.sh
bash scripts/zbuduj.sh
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure --parallel "$(nproc)" --timeout 900
