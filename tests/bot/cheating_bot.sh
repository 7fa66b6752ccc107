#!/usr/bin/env bash
# A fair skirmark-bot hosts skirmark-cheatbot joining with --cheat extra-step: the host refuses the
# first step beyond the character's moves, names the rule and exits 2. Seeds are tried
# until a match carries the cheat. Then a cheatbot rolling its highest: the fair host names
# its luck after the match.
set -euo pipefail
bot=${1:?usage: cheating_bot.sh SKIRMARK-BOT SKIRMARK-CHEATBOT}
cheatbot=${2:?usage: cheating_bot.sh SKIRMARK-BOT SKIRMARK-CHEATBOT}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

for seed in 1 2 3 4 5 6; do
    "$bot" --host --port 0 --seed "$seed" --tick 1 >"$work/host.out" 2>"$work/host.err" &
    host=$!
    port=$(bash "$(dirname "$0")/../../scripts/listening_port.sh" "$work/host.out") || port=""
    [ -n "$port" ] || { echo "FAIL: the hosting bot did not say where it listens"; exit 1; }
    # Refused, the cheat would otherwise wait a minute for a resume that never comes.
    "$cheatbot" --join 127.0.0.1 --port "$port" --seed $((seed + 100)) --tick 1 --cheat extra-step \
        --connect-timeout 20 --no-resume >"$work/join.out" 2>"$work/join.err" &
    joiner=$!
    host_status=0
    wait "$host" || host_status=$?
    wait "$joiner" || true
    if [ "$host_status" -eq 2 ]; then
        grep -q "a step beyond the character's moves" "$work/host.err" ||
            { echo "FAIL: refused for another reason:"; cat "$work/host.err"; exit 1; }
        echo "seed $seed: $(grep -o 'ms~[^ ]* (a step beyond[^)]*)' "$work/host.err" | head -1)"
        break
    fi
    [ "$host_status" -eq 0 ] || { echo "FAIL: the host exited with $host_status"; cat "$work/host.err"; exit 1; }
done
[ "$host_status" -eq 2 ] || { echo "FAIL: no match carried the cheat"; exit 1; }

"$bot" --host --port 0 --seed 3 --tick 1 >"$work/host.out" 2>"$work/host.err" &
host=$!
port=$(bash "$(dirname "$0")/../../scripts/listening_port.sh" "$work/host.out") || port=""
[ -n "$port" ] || { echo "FAIL: the hosting bot did not say where it listens"; exit 1; }
"$cheatbot" --join 127.0.0.1 --port "$port" --seed 7 --tick 1 --cheat max-rolls \
    --connect-timeout 20 >"$work/join.out" 2>"$work/join.err" || true
wait "$host" || { echo "FAIL: the host refused fair messages of lucky dice"; cat "$work/host.err"; exit 1; }
grep -q "Bot's dice were improbably lucky this match" "$work/host.out" ||
    { echo "FAIL: the host did not name the maximum rolls"; exit 1; }
echo "max-rolls: named on the host's summary"
