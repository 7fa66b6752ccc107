#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing, so that a
# warm machine goes on at once.
set -euo pipefail

# qt6-base-dev brings Qt Core, Network and Test for the session and the headless peer.
packages=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev googletest
          libbenchmark-dev clang libclang-rt-dev qt6-base-dev python3)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
