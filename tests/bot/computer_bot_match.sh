#!/usr/bin/env bash
# skirmark-bot --computer against a virtual-user bot over loopback, once hosting and once
# joining, two matches each (the second after a rematch). Both must exit 0 and agree on
# every outcome.
set -euo pipefail
bot=${1:?usage: computer_bot_match.sh SKIRMARK-BOT}
# shellcheck source=tests/bot/bot_pair.sh
source "$(dirname "$0")/bot_pair.sh"

outcomes() { sed -n '/^Game Summary/{n;p}' "$1"; }

play() { # host options, join options
    local host_args=$1 join_args=$2
    # shellcheck disable=SC2086
    play_pair --name Ann --characters knight:Bo,cleric:Cy,assassin:Ed --seed 3 --tick 1 \
        --games 2 $host_args -- \
        --name Dee --characters knight:Bo,cleric:Cy,assassin:Ed --seed 4 --tick 1 --games 2 \
        $join_args
    [ "$host_status" -eq 0 ] || fail "the hosting bot exited with $host_status"
    [ "$join_status" -eq 0 ] || fail "the joining bot exited with $join_status"
    [ "$(outcomes "$work/host.out" | wc -l)" -eq 2 ] || fail "not two matches"
    paste -d'|' <(outcomes "$work/host.out") <(outcomes "$work/join.out") | while read -r pair; do
        case "$pair" in
        "Ann has defeated Dee!|Dee has fallen to Ann!" | "Ann has fallen to Dee!|Dee has defeated Ann!") ;;
        *) fail "the outcomes disagree: $pair" ;;
        esac
    done
    outcomes "$work/host.out" | tr '\n' ' '
    echo
}

play "--computer --skill expert" ""
play "" "--computer"
