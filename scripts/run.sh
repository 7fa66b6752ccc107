#!/usr/bin/env bash
# Builds skirmark-bot and plays a whole match between two headless copies of the game over a
# real loopback connection, printing what each side shows: Ann hosts, Bob joins. Arguments
# are passed to both copies, for instance --pace 1 to play at the speed of a real match or
# --games 3 for rematches.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target skirmark-bot >/dev/null
bot=build/default/src/skirmark-bot

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

: >"$work/host.out"
"$bot" --host --port 0 --name Ann --tick 10 "$@" \
    > >(tee "$work/host.out" | sed -u 's/^/Ann (host) | /') \
    2> >(sed -u 's/^/Ann (host) ! /' >&2) &
host=$!

# The host listens on a free port and prints it.
port=$(bash scripts/listening_port.sh "$work/host.out") || port=""
[ -n "$port" ] || { echo "the hosting copy did not start listening" >&2; exit 1; }

"$bot" --join 127.0.0.1 --port "$port" --name Bob --tick 10 "$@" \
    > >(sed -u 's/^/Bob (join) | /') 2> >(sed -u 's/^/Bob (join) ! /' >&2) &
joiner=$!

status=0
wait "$host" || status=$?
wait "$joiner" || status=$?
exit "$status"
