#!/usr/bin/env bash
# Two skirmark windows in a real X server (Xvfb) play a whole match over loopback with
# --autoplay, then the summary, one rematch, and quit with status 0. Screenshots of the
# notable moments go to SHOTS; the board frame and the life gauges are checked in them.
# Then two fresh windows play at a paced speed until a flight has been measured; its
# screenshots go to SHOTS/flight.
#
#   two_windows_match.sh PROGRAM SHOTS-FOLDER
#
# SKIRMARK_E2E_PACE sets the pace of the two matches (0 by default: as fast as the windows
# draw; 1 plays as a person would) and SKIRMARK_E2E_FLIGHT_PACE that of the flight (0.05:
# every pause and flight a twentieth as long as in play; at 1 the first flight may take
# minutes to come).
# Sound is off: no sound server is reachable and the option is unchecked.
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
    for f in host.log join.log flight/host.log flight/join.log; do
        [ -e "$work/$f" ] || continue
        echo "--- $f (last lines)"
        tail -n 25 "$work/$f"
    done
    exit 1
}

start_xvfb "$work/xvfb.log" || fail "could not start Xvfb"
rm -rf "$shots"
mkdir -p "$shots"
pace=${SKIRMARK_E2E_PACE:-0} flight_pace=${SKIRMARK_E2E_FLIGHT_PACE:-0.05}
export QT_QPA_PLATFORM=xcb
# No sound server: the game paces itself as with no device.
export XDG_RUNTIME_DIR=$work/runtime PULSE_SERVER=unix:/nonexistent
mkdir -m 700 "$XDG_RUNTIME_DIR"

started=$(date +%s)
# Within the test's own limit, so that this script still cleans up.
limit=600 flight_limit=90
case $pace in 0 | 0.0*) ;; *) limit=3600 ;; esac
[ "$flight_pace" = 0.05 ] || flight_limit=3600
SKIRMARK_AUTOPLAY_PACE=$pace SKIRMARK_AUTOPLAY_SHOTS=$shots \
    timeout "$limit" bash "$here/../../scripts/two_windows.sh" "$program" "$work" \
    --games 2 || fail "the two windows did not both exit 0"
echo "two matches in $(($(date +%s) - started)) s at pace $pace"

for side in host join; do
    for m in 1 2; do
        grep -q "^autoplay: match $m: " "$work/$side.log" || fail "$side did not see match $m end"
    done
    grep -q "^autoplay: done after 2 matches" "$work/$side.log" || fail "$side did not finish"
    if grep -q "^autoplay: message box" "$work/$side.log"; then
        fail "$side was shown a message box: $(grep '^autoplay: message box' "$work/$side.log")"
    fi
done

# Each copy saved both matches as replays beside its settings, and they read as replays.
for side in host join; do
    saved=("$work/$side"/bin/matches/*.replay)
    [ -e "${saved[0]}" ] && [ ${#saved[@]} -eq 2 ] ||
        fail "$side saved ${#saved[@]} replays instead of 2: ${saved[*]}"
    for f in "${saved[@]}"; do
        head -n 1 "$f" | grep -qx "skirmark replay 1" || fail "$f does not start as a replay"
        grep -q "^m 1 " "$f" || fail "$f holds no messages"
    done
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
echo "two windows played two matches; screenshots in $shots"

# A real pace: a flight lasts as long as its sound (with no sound server, the 1000 ms that
# stand in for one) times the pace, and the window is pictured while it flies. The turns'
# pictures are checked from here (see opponent_frames: at pace 0 the wrong moment comes
# often). Nothing fires in some matches, so a match that ends without a flight is played
# again.
flew="^autoplay: flight [0-9]+ ms, sound [0-9]+ ms"
moments=()
for side in host join; do
    for moment in first-turn opponent-turn; do
        moments+=(--until "^autoplay: screenshot .*/$side-$moment\.png")
    done
done
# The autoplay pictures the opponent's turn at the first moment End Your Turn is disabled,
# which can fall in an action of the side's own turn: such a picture is retaken in a fresh
# match; a frame that is never maroon is a fault of the window.
opponent_frames() {
    local side colour
    for side in host join; do
        colour=$(pixel "$shots/flight/$side-opponent-turn.png" 4 150)
        [ "$colour" = "128,0,0" ] || { echo "$side: $colour"; return 1; }
    done
}
started=$(date +%s)
for try in 1 2 3; do
    rm -rf "$work/flight" "$shots/flight"
    SKIRMARK_AUTOPLAY_PACE=$flight_pace SKIRMARK_AUTOPLAY_SHOTS=$shots/flight \
        timeout "$flight_limit" bash "$here/../../scripts/two_windows.sh" "$program" "$work/flight" \
        --games 1 --until "$flew" "${moments[@]}"
    status=$?
    if [ "$status" = 0 ]; then
        wrong=$(opponent_frames) && break
        echo "note: the board frame on the opponent's turn was not maroon ($wrong); again"
    elif [ "$status" = 124 ]; then
        echo "note: no flight within $flight_limit s at pace $flight_pace; again"
    else
        grep -q "^autoplay: match 1: " "$work/flight/host.log" ||
            fail "the windows at pace $flight_pace ended before a flight or the match's end"
    fi
    [ "$try" = 3 ] && fail "in three matches at pace $flight_pace nothing flew, a turn went" \
        "unpictured or the board frame on the opponent's turn was never maroon"
done
line=$(grep -Eh "$flew" "$work/flight/host.log" "$work/flight/join.log" | head -n 1)
echo "first flight after $(($(date +%s) - started)) s at pace $flight_pace: ${line#autoplay: }"
read -r flight sound < <(echo "$line" | sed -E 's/^autoplay: flight ([0-9]+) ms, sound ([0-9]+) ms.*/\1 \2/')
# A busy machine only makes a flight longer; one cut short is the fault this looks for.
[ "$((flight * 2))" -ge "$(awk -v s="$sound" -v p="$flight_pace" 'BEGIN { print int(s * p) }')" ] ||
    fail "a flight of a ${sound} ms sound lasted only ${flight} ms at pace $flight_pace"
ls "$shots"/flight/*-flight.png >/dev/null 2>&1 || fail "no screenshot of the window during the flight"

# The board frame (the bevel at 3,3, two pixels wide) is green on the local turn (maroon on
# the opponent's, above); the first status panel's life gauge shows lime blocks.
for side in host join; do
    mine=$(pixel "$shots/flight/$side-first-turn.png" 4 150)
    [ "$mine" = "0,128,0" ] || fail "$side: the board frame on its own turn is $mine, not green"
    lime=$(count_colour "$shots/flight/$side-first-turn.png" 531 24 81 13 "0,255,0")
    [ "$lime" -gt 100 ] || fail "$side: the life gauge shows $lime lime pixels"
done
echo "the flight and the turns at pace $flight_pace are pictured in $shots/flight"
