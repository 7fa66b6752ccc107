#!/usr/bin/env bash
# Prints the port a hosting skirmark-bot listens on, read from its output file FILE
# ("Listening on port N", printed whatever port it was given), waiting up to ten seconds for
# it; fails when it never appears, or at once when the bot's process PID (if given) has ended.
file=${1:?usage: listening_port.sh FILE [PID]}
pid=${2:-}
for _ in $(seq 100); do
    port=$(sed -n 's/^Listening on port \([0-9]*\)$/\1/p' "$file" 2>/dev/null)
    if [ -n "$port" ]; then
        echo "$port"
        exit 0
    fi
    if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
        exit 1
    fi
    sleep 0.1
done
exit 1
