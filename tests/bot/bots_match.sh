#!/usr/bin/env bash
# Two skirmark-bot processes, one hosting and one joining, play a whole match over loopback.
# Both must exit 0 and print the same outcome, each from its own side, and the same summary.
set -euo pipefail
bot=${1:?usage: bots_match.sh SKIRMARK-BOT}
# shellcheck source=tests/bot/bot_pair.sh
source "$(dirname "$0")/bot_pair.sh"

play_pair --name Ann --characters knight:Bo,cleric:Cy --seed 7 --tick 1 -- \
    --name Dee --characters assassin:Eve,sorceress:Fay --seed 8 --tick 1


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
