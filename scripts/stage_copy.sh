#!/usr/bin/env bash
# Makes a folder from which a copy of skirmark runs on its own, as an installed copy would:
# FOLDER/bin/skirmark, its assets linked beside it (an unpacked copy), and its own skirmark.ini
# beside the program with the option "Play &Sound Effects" set to SOUND (True or False).
#
#   stage_copy.sh PROGRAM FOLDER SOUND
set -euo pipefail
program=$(realpath "${1:?usage: stage_copy.sh PROGRAM FOLDER SOUND}")
dir=${2:?usage: stage_copy.sh PROGRAM FOLDER SOUND}
sound=${3:-False}

# The assets lie beside the built program, or in ../share/skirmark of an installed one.
folder=$(dirname "$program")
assets=$folder
[ -d "$assets/skGraphics" ] || assets=$folder/../share/skirmark

mkdir -p "$dir/bin"
cp "$program" "$dir/bin/skirmark"
for a in skGraphics skSounds translations; do

    if [ -e "$assets/$a" ]; then
        ln -sfn "$(realpath "$assets/$a")" "$dir/bin/$a"
    fi
done
printf '[General]\r\nSound=%s\r\n' "$sound" >"$dir/bin/skirmark.ini"
