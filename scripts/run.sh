#!/usr/bin/env bash
# Builds the game and opens its window at the welcome dialog.
#
#   bash scripts/run.sh           the game window
#   bash scripts/run.sh --demo    two windows on this machine play each other (--autoplay)
#
# With no display it says so and plays a whole match between two headless copies of the
# game (skirmark-bot) over a real loopback connection instead, printing what each side
# shows: Ann hosts, Bob joins (scripts/headless_match.sh). Other arguments go to those copies,
# for instance --pace 1 to play at the speed of a real match, --games 3 for rematches or
# --port N to host on port N rather than on a free one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset default >/dev/null

demo=0
if [ "${1:-}" = --demo ]; then
    demo=1
    shift
fi

headless_match() {
    cmake --build --preset default -j "$(nproc)" --target skirmark-bot >/dev/null
    exec bash scripts/headless_match.sh build/default/src/skirmark-bot "$@"
}

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to open a window on (DISPLAY is not set): playing a match between two" \
        "headless copies of the game instead." >&2
    headless_match "$@"
fi

cmake --build --preset default -j "$(nproc)" --target skirmark >/dev/null
if [ "$demo" -eq 1 ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    echo "Two windows play each other: Ann hosts on the left, Bob joins on the right."
    bash scripts/two_windows.sh build/default/src/skirmark "$work" --sound host "$@" || {
        tail -n 20 "$work/host.log" "$work/join.log"
        exit 1
    }
    grep -h "^autoplay: match" "$work/host.log" || true
else
    exec build/default/src/skirmark "$@"
fi
