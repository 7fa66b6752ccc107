#!/usr/bin/env bash
# Builds everything and runs every test: the normal build with warnings as errors, the tests
# again under AddressSanitizer and UndefinedBehaviorSanitizer, and a short fuzzing run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)

cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    SKIRMARK_LOCKSTEP_MATCHES=300 ctest --preset asan -j "$jobs"

scripts/fuzz.sh 45
