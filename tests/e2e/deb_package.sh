#!/usr/bin/env bash
# Builds the Debian package with CPack, checks its control fields, its file list, what
# lintian says of it and the programs' hardening, unpacks it into a temporary root and starts
# the programs from there. FORTIFIED (ON or OFF, cmake/Hardening.cmake) says whether the build
# uses the fortified C library functions; the sanitizer builds do not.
set -euo pipefail
# Under the sanitizers: the system libraries' own leaks are not the game's.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
build=${1:?usage: deb_package.sh BUILD-FOLDER FORTIFIED}
fortified=${2:?usage: deb_package.sh BUILD-FOLDER FORTIFIED}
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
for lib in libc6 libstdc++6 libqt6core6 libqt6network6 libqt6gui6 libqt6widgets6 libqt6multimedia6; do
    grep -Fqx "$lib" <<<"$names" || fail "Depends lacks $lib"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[ "$maintainer" = "Skirmark Developers <developers@skirmark.org>" ] ||
    fail "the maintainer is '$maintainer'"

# lintian's errors and warnings fail the test; its infos are shown.
lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian found errors or warnings"; }
cat "$work/lintian.log"
# Hardening: lintian names none of its hardening tags, not even as an information, and
# hardening-check finds every protection Debian's build flags give.
allowed='^$'
[ "$fortified" = ON ] || allowed='hardening-no-fortify-functions'
if grep -E ' hardening-' "$work/lintian.log" | grep -Ev "$allowed" >"$work/hardening.log"; then
    cat "$work/hardening.log"
    fail "lintian finds the programs not hardened"
fi

# Every file in its Debian place.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/files"
for path in /usr/games/skirmark /usr/games/skirmark-bot \
    /usr/share/applications/org.skirmark.Skirmark.desktop \
    /usr/share/metainfo/org.skirmark.Skirmark.metainfo.xml \
    /usr/share/man/man6/skirmark.6.gz /usr/share/man/man6/skirmark-bot.6.gz \
    /usr/share/doc/skirmark/copyright /usr/share/doc/skirmark/changelog.gz \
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
# Debian 12's flags give no control flow protection. The window's program calls memcpy,
# memmove and memset only with sizes known at run time, so it has no fortified call to show;
# lintian, above, leaves those three out of its count and stays silent. The bot must show one.
checks=(--nocfprotection)
[ "$fortified" = ON ] || checks+=(--nofortify)
hardening-check -q "${checks[@]}" "$root/usr/games/skirmark-bot" ||
    fail "hardening-check finds skirmark-bot not hardened"
hardening-check -q "${checks[@]}" --nofortify "$root/usr/games/skirmark" ||
    fail "hardening-check finds skirmark not hardened"
gzip -t "$root/usr/share/man/man6/skirmark.6.gz" || fail "the man page is not gzip"
doc=$root/usr/share/doc/skirmark
top=$(zcat "$doc/changelog.gz" | head -n 1)
[[ $top == "skirmark ($(dpkg-deb -f "$deb" Version)) "* ]] ||
    fail "the changelog's latest entry is not this version: $top"
# The copyright file holds the art's licence whole, and its licences are the ones the
# metainfo declares.
bash "$(dirname "$0")/licences.sh" "$doc/copyright" || fail "the package's copyright file is not whole"
licences=$(sed -n 's/^License: //p' "$doc/copyright" | sort -u | paste -sd' ')
declared=$(sed -n 's|.*<project_license>\(.*\)</project_license>.*|\1|p' \
    "$root/usr/share/metainfo/org.skirmark.Skirmark.metainfo.xml" | sed 's/ AND /\n/g' |
    sort -u | paste -sd' ')
[ "$licences" = "$declared" ] ||
    fail "the copyright file names '$licences', the metainfo '$declared'"
desktop-file-validate "$root/usr/share/applications/org.skirmark.Skirmark.desktop" ||
    fail "the installed desktop entry does not validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.skirmark.Skirmark.metainfo.xml" ||
    fail "the installed metainfo does not validate"

version=$("$root/usr/games/skirmark-bot" --version)
[ "$version" = "skirmark-bot 1.0.2" ] || fail "skirmark-bot --version printed '$version'"
version=$(QT_QPA_PLATFORM=offscreen "$root/usr/games/skirmark" --version)
[ "$version" = "skirmark 1.0.2" ] || fail "skirmark --version printed '$version'"

# One autoplay match against skirmark-bot, the installed window run by a user who cannot
# write to the program's folder: it finds its pictures and sounds in /usr/share/skirmark and
# keeps its settings in that user's configuration folder.
chmod -R a+rX "$work"
home=$work/home
mkdir -p "$home"
chown nobody "$home"
port=""
# From a random place, so that runs in other build folders seldom meet on one port.
first=$((7600 + RANDOM % 2300))
for p in $(seq "$first" $((first + 99))); do
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then port=$p; break; fi
done
[ -n "$port" ] || fail "no free port"
as_user=()
[ "$(id -u)" -eq 0 ] && as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
"${as_user[@]}" env HOME="$home" XDG_CONFIG_HOME= XDG_RUNTIME_DIR= QT_QPA_PLATFORM=offscreen \
    SKIRMARK_AUTOPLAY_PACE=0.02 SKIRMARK_AUTOPLAY_PORT="$port" \
    timeout 600 "$root/usr/games/skirmark" /SERVER --autoplay --autoplay-games 1 \
    >"$work/window.log" 2>&1 &
window=$!
"$root/usr/games/skirmark-bot" --join 127.0.0.1 --port "$port" --name Bot --tick 10 \
    --connect-timeout 30 >"$work/bot.log" 2>&1 &
bot=$!
window_status=0 bot_status=0
wait "$window" || window_status=$?
wait "$bot" || bot_status=$?
if [ "$window_status" -ne 0 ] || [ "$bot_status" -ne 0 ]; then
    tail -n 20 "$work/window.log" "$work/bot.log"
    fail "the installed window exited $window_status, the bot $bot_status"
fi
grep "^autoplay: match 1: " "$work/window.log" || fail "the installed window played no match"
if grep -q "^autoplay: message box" "$work/window.log"; then
    fail "the installed window showed a message box: $(grep -m1 '^autoplay: message box' "$work/window.log")"
fi
if [ "$(id -u)" -eq 0 ]; then
    ini=$home/.config/skirmark/skirmark.ini
    [ -f "$ini" ] || fail "the settings were not kept in the user's configuration folder"
    grep -q "^Class=1" "$ini" || fail "the character settings were not saved in $ini"
    [ ! -e "$root/usr/games/skirmark.ini" ] || fail "settings were written beside the program"
fi
echo "package $(basename "$deb") installs and starts"
