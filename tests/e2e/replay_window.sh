#!/usr/bin/env bash
# A saved match played back in the window. Two windows play a match at pace 0 under Xvfb,
# taking screenshots whose log names the journal's length at that moment; then the host's
# replay is opened with "skirmark --replay FILE" and driven with real key events (xdotool):
# Space plays and pauses, Right steps one action, Left goes back one, Shift+Right one message.
# At each screenshot's position the replay's own picture of the client area must be the live
# one, pixel for pixel: at the first turn of the other side and at a later one.
#
#   replay_window.sh PROGRAM [FOLDER]    (FOLDER keeps the pictures; default: a temporary one)
set -euo pipefail
program=$(realpath "${1:?usage: replay_window.sh PROGRAM [FOLDER]}")
here=$(cd "$(dirname "$0")" && pwd)
# Under the sanitizers: the system libraries' own leaks are not the game's.
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
work=${2:-$(mktemp -d)}
mkdir -p "$work"
keep=${2:+yes}
app=""
# shellcheck source=tests/e2e/xvfb.sh
source "$here/xvfb.sh"
cleanup() {
    [ -z "$app" ] || kill "$app" 2>/dev/null || true
    stop_xvfb
    [ -n "$keep" ] || rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    tail -n 12 "$work/replay.log" 2>/dev/null || true
    exit 1
}
command -v xdotool >/dev/null || fail "xdotool is not installed (scripts/deps.sh)"
start_xvfb "$work/xvfb.log"

# The live match, both windows at pace 0, with the moments pictured.
SKIRMARK_AUTOPLAY_PACE=0 SKIRMARK_AUTOPLAY_SHOTS="$work/live" \
    bash "$here/../../scripts/two_windows.sh" "$program" "$work/live" --games 1 >/dev/null ||
    fail "the live match did not end well"
replay=$(ls -t "$work"/live/host/bin/matches/*.replay 2>/dev/null | head -1)
[ -n "$replay" ] || fail "the host saved no replay"
moment_at() { # MOMENT: the journal's length when the host pictured it
    sed -n "s|^autoplay: screenshot .*/host-$1.png at message \([0-9]*\)$|\1|p" \
        "$work/live/host.log" | head -1
}
first=$(moment_at opponent-turn)
late=$(moment_at late-opponent-turn)
[ -n "$first" ] || fail "the live host pictured no opponent's turn"

# The replay in a window of its own folder; its positions are logged as it reaches them.
bash "$here/../../scripts/stage_copy.sh" "$program" "$work/viewer" False
SKIRMARK_REPLAY_SHOTS="$work/replay" "$work/viewer/bin/skirmark" --replay "$replay" \
    >"$work/replay.log" 2>&1 &
app=$!
position() { sed -n 's/^replay: message \([0-9]*\) of .*/\1/p' "$work/replay.log" | tail -1; }
lines() { grep -c '^replay: message' "$work/replay.log" || true; }
wait_for_line() { # more than N position lines (within about 30 s)
    for _ in $(seq 3000); do
        [ "$(lines)" -gt "$1" ] && return 0
        kill -0 "$app" 2>/dev/null || fail "the replay window ended"
        sleep 0.01
    done
    fail "no new position after the key"
}
wait_for_line 0
window=$(xdotool search --onlyvisible --name '^Skirmark [0-9]' | head -1)
[ -n "$window" ] || fail "no main window"
xdotool windowfocus --sync "$window" 2>/dev/null || true
press() { # KEY: sends it and waits for the position it leads to
    local before
    before=$(lines)
    xdotool key "$1"
    wait_for_line "$before"
}

# Space plays on by itself until Space again, each said by the replay; then the position
# holds, for 0.5 s here: at 8x some ten messages would have shown.
said() { grep -c "^replay: $1\$" "$work/replay.log" || true; }
await_said() { # WHAT: the replay has said it (within about 30 s)
    for _ in $(seq 3000); do [ "$(said "$1")" -gt 0 ] && return 0; sleep 0.01; done
    fail "the replay never said it was $1"
}
xdotool key plus plus plus # 8x
xdotool key space
await_said playing
for _ in $(seq 3000); do [ "$(position)" -ge 4 ] && break; sleep 0.01; done
xdotool key space
await_said paused
held=$(lines)
sleep 0.5
[ "$(lines)" -eq "$held" ] || fail "the replay went on after the pause"
[ "$(position)" -ge 4 ] || fail "Space did not play the replay"

# Back with Left to before the position, then Right by actions and Shift+Right by messages.
go_to() { # POSITION
    while [ "$(position)" -gt "$1" ]; do press Left; done
    while [ "$(position)" -lt "$1" ]; do press Right; done
    if [ "$(position)" -gt "$1" ]; then
        press Left
        [ "$(position)" -lt "$1" ] || fail "Left did not go back before $1"
        while [ "$(position)" -lt "$1" ]; do press shift+Right; done
    fi
    [ "$(position)" -eq "$1" ] || fail "the replay is at $(position), not $1"
}
# The weapon button shows the weapon of the character the live user selected last, and each
# status panel's portrait the picture its character wore when the user last selected or let
# go of it (during a regain's glow, say); selecting sends no message and a replay selects no
# one, so the button (495,230 43x39 in the client area) and the portraits (499,11 29x40, one
# panel every 54 pixels down) are left out.
same_picture() { # MOMENT POSITION
    local live=$work/live/host-$1.png shot=$work/replay/replay-at-$2.png differ
    [ -s "$shot" ] || fail "no picture of the replay at $2"
    for f in "$live" "$shot"; do
        convert "$f" -fill black -draw "rectangle 495,230 537,268" \
            -draw "rectangle 499,11 527,50" -draw "rectangle 499,65 527,104" \
            -draw "rectangle 499,119 527,158" -draw "rectangle 499,173 527,212" \
            "${f%.png}-compared.png"
    done
    differ=$(compare -metric AE "${live%.png}-compared.png" "${shot%.png}-compared.png" \
        "$work/diff-$1.png" 2>&1 >/dev/null || true)
    [ "$differ" = "0" ] || fail "at message $2 the replay differs from the live $1 in $differ pixels"
    echo "$1 at message $2: the replay shows the live picture"
}
go_to "$first"
same_picture opponent-turn "$first"
if [ -n "$late" ]; then
    go_to "$late"
    same_picture late-opponent-turn "$late"
    press Left
    [ "$(position)" -lt "$late" ] || fail "Left did not go back from $late"
else
    echo "the live host pictured no later turn; compared the first only"
fi

# With a folder kept, the screen as a player sees it: the saver's view with the Replay
# window, then with B the view of both sides (for the docs).
if [ -n "$keep" ]; then
    import -window root "$work/replay-saver-view-screen.png"
    before=$(grep -c '^replay: both sides shown' "$work/replay.log" || true)
    xdotool key b
    for _ in $(seq 300); do
        [ "$(grep -c '^replay: both sides shown' "$work/replay.log" || true)" -gt "$before" ] && break
        sleep 0.1
    done
    sleep 0.5 # the redraw after the log line
    import -window root "$work/replay-both-sides-screen.png"
fi
