#!/usr/bin/env bash
# Plays a whole match between two headless copies of the game over a real loopback connection,
# printing what each side shows: Ann hosts, Bob joins. Other arguments go to both copies, for
# instance --pace 1, --games 3 or --port N (the host takes a free port unless told one).
#
#   scripts/headless_match.sh SKIRMARK-BOT [OPTION...]
set -euo pipefail
bot=${1:?usage: headless_match.sh SKIRMARK-BOT [OPTION...]}
shift
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
: >"$work/host.out"
"$bot" --host --port 0 --name Ann --tick 10 "$@" \
    > >(tee "$work/host.out" | sed -u 's/^/Ann (host) | /') \
    2> >(sed -u 's/^/Ann (host) ! /' >&2) &
host=$!
# The host prints the port it listens on, the one asked for or a free one.
port=$(bash "$here/listening_port.sh" "$work/host.out" "$host") || port=""
[ -n "$port" ] || { echo "the hosting copy did not start listening" >&2; exit 1; }
"$bot" --join 127.0.0.1 --name Bob --tick 10 "$@" --port "$port" \
    > >(sed -u 's/^/Bob (join) | /') 2> >(sed -u 's/^/Bob (join) ! /' >&2) &
joiner=$!
status=0
wait "$host" || status=$?
wait "$joiner" || status=$?
exit "$status"
