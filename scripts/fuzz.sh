#!/usr/bin/env bash
# Fuzzes framing, routing and dispatch, then the replay reader (with the playback and the
# replay's controls on what it accepts) for a third of the time:
# scripts/fuzz.sh [seconds] (default 45; for a long run give, say, 3600). New inputs collect
# in build/fuzz/corpus and build/fuzz/corpus-replay.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-45}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target fuzz-dispatch fuzz-replay
mkdir -p build/fuzz/corpus
build/fuzz/fuzz/fuzz-dispatch -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 build/fuzz/corpus fuzz/corpus
mkdir -p build/fuzz/corpus-replay
build/fuzz/fuzz/fuzz-replay -max_total_time="$((seconds / 3 + 1))" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 build/fuzz/corpus-replay fuzz/corpus-replay
