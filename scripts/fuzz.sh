#!/usr/bin/env bash
# Fuzzes framing, routing and dispatch: scripts/fuzz.sh [seconds] (default 45; for a long
# run give, say, 3600). New inputs collect in build/fuzz/corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-45}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target fuzz-dispatch
mkdir -p build/fuzz/corpus
build/fuzz/fuzz/fuzz-dispatch -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 build/fuzz/corpus fuzz/corpus
