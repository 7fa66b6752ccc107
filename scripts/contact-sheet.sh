#!/usr/bin/env bash
# Renders every picture (1x and 2x, both sides) into docs/pictures.png and lists every sound
# with the length of each variant. Builds the default preset first.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default -j 6 --target skirmark_data skirmark-contact-sheet
build/default/assets/tools/skirmark-contact-sheet build/default/src docs/pictures.png
