#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need; does nothing when all
# are present.
set -euo pipefail

PAKIETY=(g++ cmake ninja-build ccache lld pkg-config qt6-base-dev libxml2-dev libxmlsec1-dev libssl-dev libcurl4-openssl-dev
  libshp-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2 poppler-utils xvfb xauth
  softhsm2 libengine-pkcs11-openssl opensc)

brakujace=()
for p in "${PAKIETY[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    brakujace+=("$p")
  fi
done
[ ${#brakujace[@]} -eq 0 ] && exit 0

echo "Instalowanie pakietów: ${brakujace[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y --no-install-recommends "${brakujace[@]}"
