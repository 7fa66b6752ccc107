#!/usr/bin/env bash
# skirmark-bot --computer against a virtual-user bot over loopback, once hosting and once
# joining, two matches each (the second after a rematch). Both must exit 0 and agree on
# every outcome.
set -euo pipefail
bot=${1:?usage: computer_bot_match.sh SKIRMARK-BOT}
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

outcomes() { sed -n '/^Game Summary/{n;p}' "$1"; }

play() { # host options, join options
    local host_args=$1 join_args=$2
    # shellcheck disable=SC2086
    "$bot" --host --port 0 --name Ann --characters knight:Bo,cleric:Cy,assassin:Ed --seed 3 \
        --tick 1 --games 2 $host_args >"$work/host.out" 2>"$work/host.err" &
    local host=$!
    local port
    port=$(bash "$(dirname "$0")/../../scripts/listening_port.sh" "$work/host.out") || port=""
    [ -n "$port" ] || fail "the hosting bot did not say where it listens"
    # shellcheck disable=SC2086
    "$bot" --join 127.0.0.1 --port "$port" --name Dee \
        --characters knight:Bo,cleric:Cy,assassin:Ed --seed 4 --tick 1 --games 2 \
        --connect-timeout 20 $join_args >"$work/join.out" 2>"$work/join.err" &
    local joiner=$!
    local host_status=0 join_status=0
    wait "$host" || host_status=$?
    wait "$joiner" || join_status=$?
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
