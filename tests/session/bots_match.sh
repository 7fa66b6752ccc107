#!/usr/bin/env bash
# Two skirmark-bot processes, one hosting and one joining, play a whole match over loopback.
# Both must exit 0 and print the same outcome, each from its own side, and the same summary.
set -euo pipefail
bot=${1:?usage: bots_match.sh SKIRMARK-BOT}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    for f in host.out host.err join.out join.err; do
        echo "--- $f (last lines)"
        tail -n 15 "$work/$f"
    done
    exit 1
}

# The host takes a free port and prints it; the joiner connects to it.
"$bot" --host --port 0 --name Ann --characters knight:Bo,cleric:Cy --seed 7 --tick 1 \
    >"$work/host.out" 2>"$work/host.err" &
host=$!
port=$(bash "$(dirname "$0")/../../scripts/listening_port.sh" "$work/host.out") || port=""
[ -n "$port" ] || fail "the hosting bot did not say where it listens"
"$bot" --join 127.0.0.1 --port "$port" --name Dee --characters assassin:Eve,sorceress:Fay \
    --seed 8 --tick 1 --connect-timeout 20 >"$work/join.out" 2>"$work/join.err" &
joiner=$!
host_status=0 join_status=0
wait "$host" || host_status=$?
wait "$joiner" || join_status=$?


[ "$host_status" -eq 0 ] || fail "the hosting bot exited with $host_status"
[ "$join_status" -eq 0 ] || fail "the joining bot exited with $join_status"

# The line after "Game Summary" is the outcome; the rest of the summary must match.
outcome() { sed -n '/^Game Summary/{n;p;q}' "$1"; }
table() { sed -n '/^Game Summary/,/^Play another game/p' "$1" | sed '2d;$d'; }
host_outcome=$(outcome "$work/host.out")
join_outcome=$(outcome "$work/join.out")
case "$host_outcome|$join_outcome" in
"Ann has defeated Dee!|Dee has fallen to Ann!" | "Ann has fallen to Dee!|Dee has defeated Ann!") ;;
*) fail "the outcomes disagree: '$host_outcome' and '$join_outcome'" ;;
esac
[ -n "$(table "$work/host.out")" ] || fail "no summary printed"
diff <(table "$work/host.out") <(table "$work/join.out") >/dev/null ||
    fail "the summaries differ"
echo "$host_outcome / $join_outcome"
