#!/usr/bin/env bash
# Two skirmark windows in a real X server (Xvfb) play a whole match over loopback with
# --autoplay, then the summary, one rematch, and quit with status 0. Screenshots of the
# notable moments go to SHOTS; the board frame and the life gauges are checked in them.
#
#   two_windows_match.sh PROGRAM SHOTS-FOLDER
#
# SKIRMARK_E2E_PACE sets the pace (0.05 by default, so CI stays quick; 1 plays as a person
# would). Sound is off: no sound server is reachable and the option is unchecked.
set -uo pipefail
# Under the sanitizers: the system libraries' own leaks are not the game's.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
here=$(dirname "$0")
program=${1:?usage: two_windows_match.sh PROGRAM SHOTS-FOLDER}
shots=${2:?usage: two_windows_match.sh PROGRAM SHOTS-FOLDER}
. "$here/xvfb.sh"
work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    for f in host.log join.log; do
        echo "--- $f (last lines)"
        tail -n 25 "$work/$f" 2>/dev/null
    done
    exit 1
}

start_xvfb "$work/xvfb.log" || fail "could not start Xvfb"
rm -rf "$shots"
mkdir -p "$shots"
export SKIRMARK_AUTOPLAY_PACE=${SKIRMARK_E2E_PACE:-0.05}
export SKIRMARK_AUTOPLAY_SHOTS=$shots
export QT_QPA_PLATFORM=xcb
# No sound server: the game paces itself as with no device.
export XDG_RUNTIME_DIR=$work/runtime PULSE_SERVER=unix:/nonexistent
mkdir -m 700 "$XDG_RUNTIME_DIR"

started=$(date +%s)
limit=840 # within the test's own limit, so that this script still cleans up
[ "$SKIRMARK_AUTOPLAY_PACE" = 0.05 ] || limit=3600
timeout "$limit" bash "$here/../../scripts/two_windows.sh" "$program" "$work" \
    --games 2 || fail "the two windows did not both exit 0"
echo "two matches in $(($(date +%s) - started)) s at pace $SKIRMARK_AUTOPLAY_PACE"

for side in host join; do
    for m in 1 2; do
        grep -q "^autoplay: match $m: " "$work/$side.log" || fail "$side did not see match $m end"
    done
    grep -q "^autoplay: done after 2 matches" "$work/$side.log" || fail "$side did not finish"
    if grep -q "^autoplay: message box" "$work/$side.log"; then
        fail "$side was shown a message box: $(grep '^autoplay: message box' "$work/$side.log")"
    fi
done

# Each copy decides the outcome for itself; both must agree on who won.
for m in 1 2; do
    h=$(sed -n "s/^autoplay: match $m: //p" "$work/host.log")
    j=$(sed -n "s/^autoplay: match $m: //p" "$work/join.log")
    case "$h|$j" in
    "Ann has defeated Bob!|Bob has fallen to Ann!" | "Ann has fallen to Bob!|Bob has defeated Ann!") ;;
    *) fail "match $m: the outcomes disagree: '$h' and '$j'" ;;
    esac
    echo "match $m: $h"
done

for side in host join; do
    for moment in welcome first-turn opponent-turn summary; do
        [ -s "$shots/$side-$moment.png" ] || fail "no screenshot $side-$moment.png"
    done
done
ls "$shots"/*-spell-target.png >/dev/null 2>&1 || echo "note: no spell was aimed in these matches"
ls "$shots"/*-flight.png >/dev/null 2>&1 || echo "note: nothing flew in these matches"

# The board frame (the bevel at 3,3, two pixels wide) is green on the local turn and maroon
# on the opponent's; the first status panel's life gauge shows lime blocks.
for side in host join; do
    mine=$(pixel "$shots/$side-first-turn.png" 4 150)
    [ "$mine" = "0,128,0" ] || fail "$side: the board frame on its own turn is $mine, not green"
    theirs=$(pixel "$shots/$side-opponent-turn.png" 4 150)
    [ "$theirs" = "128,0,0" ] || fail "$side: the board frame on the opponent's turn is $theirs, not maroon"
    lime=$(count_colour "$shots/$side-first-turn.png" 531 24 81 13 "0,255,0")
    [ "$lime" -gt 100 ] || fail "$side: the life gauge shows $lime lime pixels"
done
grep -h "^autoplay: flight" "$work/host.log" "$work/join.log" | sort | uniq -c | sort -rn | head -5
echo "two windows played two matches; screenshots in $shots"
