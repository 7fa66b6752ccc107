#!/usr/bin/env bash
# CPU time of skirmark-bot over ten seconds of waiting for its opponent: a host listening
# with nobody coming, beside a joiner retrying against a port where nobody listens.
set -euo pipefail
bot=${1:-build/default/src/skirmark-bot}
seconds=${2:-10}
port=$((20000 + RANDOM % 40000))

cpu_ms() { # on-CPU time of a process in milliseconds (schedstat counts nanoseconds)
    if [ -r "/proc/$1/schedstat" ]; then
        awk '{ printf "%.1f", $1 / 1e6 }' "/proc/$1/schedstat"
    else
        awk -v hz="$(getconf CLK_TCK)" '{ printf "%.1f", ($14 + $15) * 1000 / hz }' "/proc/$1/stat"
    fi
}

measure() {
    local what=$1
    shift
    "$@" >/dev/null 2>&1 &
    local pid=$!
    sleep 1 # start-up is not waiting
    local start
    start=$(cpu_ms "$pid")
    sleep "$seconds"
    local end
    end=$(cpu_ms "$pid")
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    awk -v w="$what" -v s="$start" -v e="$end" -v t="$seconds" \
        'BEGIN { printf "%-48s %7.1f ms CPU in %d s (%.3f%% of a core)\n", w, e - s, t, (e - s) / (t * 10) }'
}

measure "host listening, nobody joins" "$bot" --host --port "$port"
measure "joiner retrying, nobody listens" "$bot" --join 127.0.0.1 --port "$port" \
    --connect-timeout $((seconds + 5))
