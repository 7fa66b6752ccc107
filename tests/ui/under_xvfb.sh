#!/bin/bash
# Runs a window test in an X server of its own: tests/e2e/xvfb.sh takes a free display and
# holds its lock while the test runs, so such tests run side by side.
set -euo pipefail
e2e="$(cd "$(dirname "$0")/../e2e" && pwd)"
source "$e2e/xvfb.sh"
# Under the sanitizers: what the system libraries of a real window keep until the end.
export LSAN_OPTIONS="suppressions=$e2e/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
trap stop_xvfb EXIT
start_xvfb
QT_QPA_PLATFORM=xcb "$@"
