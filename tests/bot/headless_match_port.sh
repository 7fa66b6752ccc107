#!/usr/bin/env bash
# The headless demo (scripts/headless_match.sh, which run.sh plays with no display) hosts on
# the port it is given as well as on a free one: both copies play the match through.
set -euo pipefail
bot=${1:?usage: headless_match_port.sh SKIRMARK-BOT}
demo="$(dirname "$0")/../../scripts/headless_match.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }

play() { # NAME OPTION...: the demo must end 0 with both summaries
    local name=$1 status=0
    shift
    bash "$demo" "$bot" --pace 0 --tick 1 --seed 5 "$@" >"$work/$name.out" 2>"$work/$name.err" ||
        status=$?
    if [ "$status" -ne 0 ] || [ "$(grep -c '| Game Summary (match 1 of 1)$' "$work/$name.out")" -ne 2 ]; then
        echo "FAIL: the demo $* exited with $status"
        tail -n 15 "$work/$name.out" "$work/$name.err"
        exit 1
    fi
}

port=$(free_port)
play given --port "$port"
grep -qx "Ann (host) | Listening on port $port" "$work/given.out" ||
    { echo "FAIL: the host did not say it listens on $port"; head -5 "$work/given.out"; exit 1; }
play free
grep -q "^Ann (host) | Listening on port [1-9][0-9]*$" "$work/free.out" ||
    { echo "FAIL: the host did not say which free port it took"; exit 1; }
echo "the demo played on port $port and on a free port"
