#!/usr/bin/env bash
# Builds everything and runs every test: the formatting check, the normal build with warnings
# as errors, a short fuzzing run, and the tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/format_check.sh
jobs=$(nproc)
# Many tests mostly wait (on sockets, on other processes, on an X server): ctest runs twice
# as many as there are cores, at least four, and a test that keeps a core busy takes two
# slots (PROCESSORS 2), so that those never outnumber the cores.
test_jobs=$((2 * jobs > 4 ? 2 * jobs : 4))

cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$test_jobs"

# The fuzzers are bounded by time, not by work: they run while the sanitizer build compiles,
# and the sanitizer tests wait for them.
mkdir -p build
scripts/fuzz.sh 45 >build/fuzz.log 2>&1 &
fuzzing=$!
trap 'kill "$fuzzing" 2>/dev/null || true' EXIT
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
if ! wait "$fuzzing"; then
    tail -n 60 build/fuzz.log
    exit 1
fi
grep -E "^Done [0-9]+ runs" build/fuzz.log || true
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    SKIRMARK_LOCKSTEP_MATCHES=300 ctest --preset asan -j "$test_jobs"
