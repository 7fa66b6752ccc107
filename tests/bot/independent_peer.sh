#!/usr/bin/env bash
# skirmark-bot against a peer written from the wire protocol alone, in both roles.
set -euo pipefail
bot=${1:?usage: independent_peer.sh SKIRMARK-BOT}
peer="$(dirname "$0")/independent_peer.py"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }

# The independent peer hosts, the bot joins.
port=$(free_port)
python3 "$peer" host "$port" >"$work/peer.out" 2>&1 &
peer_pid=$!
"$bot" --join 127.0.0.1 --port "$port" --name Bot --seed 3 --tick 1 --connect-timeout 20 \
    >"$work/bot.out" 2>&1 || { echo "FAIL: the joining bot"; tail -20 "$work/bot.out"; exit 1; }
wait "$peer_pid" || { echo "FAIL: the hosting peer"; cat "$work/peer.out"; exit 1; }
grep -q "^Bot has defeated Indy!" "$work/bot.out" || { echo "FAIL: no win"; tail -20 "$work/bot.out"; exit 1; }

# The bot hosts, the independent peer joins.
: >"$work/host.out"
"$bot" --host --port 0 --name Bot --seed 4 --tick 1 >"$work/host.out" 2>&1 &
bot_pid=$!
port=$(bash "$(dirname "$0")/../../scripts/listening_port.sh" "$work/host.out") || port=""
[ -n "$port" ] || { echo "FAIL: the hosting bot did not listen"; exit 1; }
python3 "$peer" join "$port" >"$work/peer.out" 2>&1 || { echo "FAIL: the joining peer"; cat "$work/peer.out"; exit 1; }
wait "$bot_pid" || { echo "FAIL: the hosting bot"; tail -20 "$work/host.out"; exit 1; }
grep -q "^Bot has defeated Indy!" "$work/host.out" || { echo "FAIL: no win"; tail -20 "$work/host.out"; exit 1; }
echo "both directions played through"
