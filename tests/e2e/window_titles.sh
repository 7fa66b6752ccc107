#!/usr/bin/env bash
# The titles the window system is given are exactly the windows' own: nothing appended.
# A copy starts in a real X server and hosts by itself (autoplay); every window name seen
# while it reaches the host and character dialogs is checked.
#
#   window_titles.sh PROGRAM
set -euo pipefail
program=$(realpath "${1:?usage: window_titles.sh PROGRAM}")
here=$(cd "$(dirname "$0")" && pwd)
command -v xwininfo >/dev/null || { echo "xwininfo (x11-utils) is needed" >&2; exit 1; }
work=$(mktemp -d)
pid=""
source "$here/xvfb.sh"
finish() {
    local status=$?
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    stop_xvfb
    rm -rf "$work"
    exit "$status"
}
trap finish EXIT
bash "$here/../../scripts/stage_copy.sh" "$program" "$work/copy" False
start_xvfb "$work/xvfb.log"
port=$((2000 + RANDOM % 7000))
SKIRMARK_AUTOPLAY_PACE=1 SKIRMARK_AUTOPLAY_PORT=$port QT_QPA_PLATFORM=xcb \
    "$work/copy/bin/skirmark" --autoplay /SERVER >"$work/program.log" 2>&1 &
pid=$!

# The names of the program's windows, one a line, as the window system holds them.
names() { xwininfo -root -tree 2>/dev/null | { grep -o '^ *0x[0-9a-f]* "[^"]*"' || true; } | sed 's/^[^"]*"//; s/"$//'; }
wanted=("Skirmark 1.0.2" "Host Settings" "Character Settings")
for _ in $(seq 300); do
    names >>"$work/seen"
    all=1
    for w in "${wanted[@]}"; do grep -qxF "$w" "$work/seen" || all=0; done
    [ $all = 1 ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
sort -u "$work/seen" >"$work/titles"
echo "window names seen:"; sed 's/^/  /' "$work/titles"
status=0
for w in "${wanted[@]}"; do
    grep -qxF "$w" "$work/titles" || { echo "no window titled \"$w\""; status=1; }
done
if grep -q 'Skirmark.* — Skirmark\| — Skirmark$' "$work/titles"; then
    echo "a title carries the application's name appended"
    status=1
fi
exit $status
