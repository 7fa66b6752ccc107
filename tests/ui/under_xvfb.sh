#!/bin/bash
# Runs a window test in an X server of its own: tests/e2e/xvfb.sh takes a free display and
# holds its lock while the test runs, so such tests run side by side.
set -euo pipefail
source "$(dirname "$0")/../e2e/xvfb.sh"
trap stop_xvfb EXIT
start_xvfb
QT_QPA_PLATFORM=xcb "$@"
