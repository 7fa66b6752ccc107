#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing, so that a
# warm machine goes on at once.
set -euo pipefail

# Qt 6 for the session, the window, its sound and its pictures; Xvfb, fonts and a sound
# server for the tests that run real windows and real sound, xdotool for the real keys of the
# replay test; the desktop-file validators, dpkg-shlibdeps for the package's dependencies and
# lintian and hardening-check (devscripts) for the package itself.
packages=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev googletest
          libbenchmark-dev clang libclang-rt-dev qt6-base-dev qt6-multimedia-dev
          qt6-svg-dev libgl-dev python3 xvfb xauth fonts-dejavu-core
          fonts-dejavu-extra imagemagick x11-apps x11-utils xdotool
          pulseaudio pulseaudio-utils desktop-file-utils appstream dpkg-dev lintian devscripts)
# The languages: lupdate and lrelease for the game's catalogues (the window's and the rules'),
# and Qt's own translations (OK, Cancel, ...) that the window loads beside them.
packages+=(qt6-l10n-tools qt6-translations-l10n)
# Opening the hosting port on a home router (UPnP IGD, NAT-PMP), and the router daemon and
# firewall of its test in network namespaces.
packages+=(libminiupnpc-dev libnatpmp-dev miniupnpd-nftables nftables iproute2)
# The lobby: libstrophe for XMPP, QtKeychain for the account's password in the desktop's
# keyring, and prosody and openssl for the tests that run a real server.
packages+=(libstrophe-dev qtkeychain-qt6-dev prosody openssl)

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
