#!/usr/bin/env bash
# Two skirmark-bot processes play a match over loopback, each saving its replay. Applied
# headless (skirmark-bot --replay), each copy's replay must give the digests both copies
# printed at their summary (the end position's state digest and the match digest of the
# messages) and exit 0; with one message made impossible it must exit
# non-zero and name that message's line.
set -euo pipefail
bot=${1:?usage: replay_digest.sh SKIRMARK-BOT}
# shellcheck source=tests/bot/bot_pair.sh
source "$(dirname "$0")/bot_pair.sh"

play_pair --name Ann --characters knight:Bo,cleric:Cy,assassin:Ed,sorceress:Su --seed 5 --tick 1 \
    --save-replays "$work/host" -- \
    --name Dee --characters assassin:Eve,sorceress:Fay,cleric:Gil --seed 6 --tick 1 \
    --save-replays "$work/join"
[ "$host_status" -eq 0 ] || fail "the hosting bot exited with $host_status"
[ "$join_status" -eq 0 ] || fail "the joining bot exited with $join_status"

digest_of() { # KIND FILE
    sed -n "s/^$1 digest: //p" "$2"
}
live=$(digest_of State "$work/host.out")
live_match=$(digest_of Match "$work/host.out")
[ -n "$live" ] && [ -n "$live_match" ] || fail "the host printed no digests"
[ "$(digest_of State "$work/join.out")" = "$live" ] ||
    fail "the copies printed different state digests"
[ "$(digest_of Match "$work/join.out")" = "$live_match" ] ||
    fail "the copies printed different match digests"

for side in host join; do
    replays=("$work/$side"/*.replay)
    [ "${#replays[@]}" -eq 1 ] && [ -f "${replays[0]}" ] || fail "$side saved no single replay"
    file=${replays[0]}
    status=0
    "$bot" --replay "$file" >"$work/check.out" 2>"$work/check.err" || status=$?
    [ "$status" -eq 0 ] || fail "the $side's replay did not apply (exit $status)"
    [ "$(digest_of State "$work/check.out")" = "$live" ] ||
        fail "the $side's replay ends in another state than the live match's $live"
    [ "$(digest_of Match "$work/check.out")" = "$live_match" ] ||
        fail "the $side's replay gives another match digest than the live $live_match"
    grep -q "^Replay saved by $([ $side = host ] && echo Ann || echo Dee) " "$work/check.out" ||
        fail "the $side's replay does not say who saved it"

    # The first blow made far stronger than any weapon: refused at its own line.
    line=$(grep -n -m1 ' am~' "$file" | cut -d: -f1)
    [ -n "$line" ] || fail "the $side's replay holds no blow"
    sed "${line}s/~[0-9]*~\$/~99~/" "$file" >"$work/bad.replay"
    status=0
    "$bot" --replay "$work/bad.replay" >"$work/check.out" 2>"$work/check.err" || status=$?
    [ "$status" -ne 0 ] || fail "a replay with an impossible blow exited 0"
    grep -q "bad.replay: line $line: " "$work/check.err" ||
        fail "the refusal does not name line $line: $(cat "$work/check.err")"
done

# A file that is no replay at all.
echo "hello" >"$work/foreign.replay"
status=0
"$bot" --replay "$work/foreign.replay" >"$work/check.out" 2>"$work/check.err" || status=$?
[ "$status" -ne 0 ] && grep -q "line 1: this is not a Skirmark replay" "$work/check.err" ||
    fail "a foreign file was not refused at line 1"
echo "digest $live on both copies and both replays"
