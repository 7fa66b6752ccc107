#!/usr/bin/env bash
# Redraws the replay pictures of docs/screenshots from a saved match: the window and its Replay
# controls at the first position where something is hidden from the saver, in the saver's view
# (replay-saver-view.png) and with B in both sides' (replay-both-sides.png).
#
#   scripts/replay-screenshots.sh PROGRAM [REPLAY] [FOLDER]
#   (default: fuzz/corpus-replay/match.replay into docs/screenshots)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:?usage: replay-screenshots.sh PROGRAM [REPLAY] [FOLDER]}")
replay=$(realpath "${2:-$here/../fuzz/corpus-replay/match.replay}")
out=$(realpath "${3:-$here/../docs/screenshots}")
mkdir -p "$out"
work=$(mktemp -d)
app=""
# shellcheck source=tests/e2e/xvfb.sh
source "$here/../tests/e2e/xvfb.sh"
cleanup() {
    [ -z "$app" ] || kill "$app" 2>/dev/null || true
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work/xvfb.log"
bash "$here/stage_copy.sh" "$program" "$work/copy" False

lines() { grep -c '^replay: ' "$work/log" || true; }
position() { sed -n 's/^replay: message \([0-9]*\) of .*/\1/p' "$work/log" | tail -1; }
total() { sed -n 's/^replay: message [0-9]* of \([0-9]*\),.*/\1/p' "$work/log" | head -1; }
wait_more() { # than N log lines
    for _ in $(seq 300); do
        [ "$(lines)" -gt "$1" ] && return 0
        sleep 0.1
    done
    echo "the replay window did not answer" >&2
    exit 1
}
key() {
    local before
    before=$(lines)
    xdotool key "$1"
    wait_more "$before"
}
open_replay() { # SHOTS-FOLDER (empty: none)
    SKIRMARK_REPLAY_SHOTS=$1 "$work/copy/bin/skirmark" --replay "$replay" >"$work/log" 2>&1 &
    app=$!
    wait_more 0
    xdotool windowfocus --sync "$(xdotool search --name '^Skirmark$' | head -1)" 2>/dev/null || true
    xdotool key plus plus plus # 8x: the flights and pauses pass quickly
}
close_replay() {
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    app=""
}
walk() { # steps by actions to the end, or to position N
    local to=${1:-$(total)}
    while [ "$(position)" -lt "$to" ]; do
        key Right
    done
}

# Every action's position in the saver's view, then in both sides'.
open_replay "$work/saver"
walk
close_replay
open_replay "$work/both"
key b
walk
close_replay
at=""
for shot in "$work"/saver/replay-at-*.png; do
    n=${shot##*-at-}
    n=${n%.png}
    other=$work/both/replay-at-$n.png
    [ -f "$other" ] || continue
    differ=$(compare -metric AE "$shot" "$other" null: 2>&1 || true)
    if [ "$differ" != "0" ] && { [ -z "$at" ] || [ "$n" -lt "$at" ]; }; then
        at=$n
    fi
done
[ -n "$at" ] || { echo "nothing is hidden from the saver anywhere in $replay" >&2; exit 1; }

# The screen at that position, cropped to the window and the Replay controls below it.
open_replay ""
walk "$at"
geometry() { # WINDOW: its X Y WIDTH HEIGHT on one line
    xdotool getwindowgeometry --shell "$1" |
        awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print x, y, w, h}'
}
crop() {
    local x y w h cx cy cw ch
    read -r x y w h < <(geometry "$(xdotool search --onlyvisible --name '^Skirmark [0-9]' | head -1)")
    read -r cx cy cw ch < <(geometry "$(xdotool search --onlyvisible --name '^Replay' | head -1)")
    echo "window ${w}x${h}+${x}+${y}, controls ${cw}x${ch}+${cx}+${cy}"
    import -window root -crop "${w}x$((cy + ch - y))+${x}+${y}" +repage "$1"
}
sleep 0.5 # the last redraw
crop "$out/replay-saver-view.png"
xdotool key b
for _ in $(seq 300); do grep -q '^replay: both sides shown' "$work/log" && break; sleep 0.1; done
sleep 0.5
crop "$out/replay-both-sides.png"
close_replay
echo "pictured at message $at: $out/replay-saver-view.png, $out/replay-both-sides.png"
