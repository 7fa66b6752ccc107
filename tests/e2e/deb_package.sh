#!/usr/bin/env bash
# Builds the Debian package with CPack, checks its control fields and its file list, unpacks
# it into a temporary root and starts the programs from there.
set -euo pipefail
build=${1:?usage: deb_package.sh BUILD-FOLDER}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

cpack -G DEB -B "$work/pkg" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack could not build the package"; }
deb=$(ls "$work"/pkg/skirmark_*.deb)

# Dependencies: the libraries the programs link, found by dpkg-shlibdeps.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*//; s/ //g')
for lib in libc6 libstdc++6 libqt6core6 libqt6network6; do
    grep -Fqx "$lib" <<<"$names" || fail "Depends lacks $lib"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"

# Every file in its Debian place.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/files"
for path in /usr/bin/skirmark /usr/bin/skirmark-bot \
    /usr/share/applications/org.skirmark.Skirmark.desktop \
    /usr/share/metainfo/org.skirmark.Skirmark.metainfo.xml \
    /usr/share/man/man6/skirmark.6.gz /usr/share/man/man6/skirmark-bot.6.gz \
    /usr/share/icons/hicolor/scalable/apps/skirmark.svg \
    /usr/share/skirmark/skGraphics/DeadChar2.bmp /usr/share/skirmark/skSounds/newGame/; do
    grep -qx "$path" "$work/files" || fail "the package lacks $path"
done
for size in 16 32 48 64 128 256; do
    grep -qx "/usr/share/icons/hicolor/${size}x$size/apps/skirmark.png" "$work/files" ||
        fail "the package lacks the ${size}x$size icon"
done
[ "$(grep -c '^/usr/share/skirmark/skSounds/.*\.wav$' "$work/files")" -gt 50 ] ||
    fail "the package holds too few sounds"
if grep -v '^/usr/' "$work/files" | grep -qv '^/$'; then
    fail "the package installs outside /usr: $(grep -v '^/usr/' "$work/files" | head -3)"
fi

root=$work/root
dpkg-deb -x "$deb" "$root"
gzip -t "$root/usr/share/man/man6/skirmark.6.gz" || fail "the man page is not gzip"
desktop-file-validate "$root/usr/share/applications/org.skirmark.Skirmark.desktop" ||
    fail "the installed desktop entry does not validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.skirmark.Skirmark.metainfo.xml" ||
    fail "the installed metainfo does not validate"

version=$("$root/usr/bin/skirmark-bot" --version)
[ "$version" = "skirmark-bot 1.0.2" ] || fail "skirmark-bot --version printed '$version'"
echo "package $(basename "$deb") installs and starts"
