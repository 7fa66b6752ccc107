#!/usr/bin/env bash
# The real sound path, into a PulseAudio server of its own whose only sink is a null sink
# in the wave files' own format (16-bit mono, 22050 Hz), recorded from its monitor:
#  1. the sound player plays the kinds of sound in a match's order (e2e_sound_sequence:
#     waited sounds, flights cut by their damage sound, steps back to back, the win): every
#     sound is found in the recording, whole, at its own level, in order, within 50 ms of
#     its logged start, and a flight sound is cut only where the next sound starts
#     (sound_timeline.py);
#  2. a window (hosting, --autoplay, "Play &Sound Effects" on) plays the first moments of a
#     match against skirmark-bot: only "newGame" is left audible, and all of it is heard;
#  3. with no sound server at all ("no device"): the game still paces itself, every flight
#     lasting the 1000 ms that stand in for a sound's length.
#
#   real_sound.sh PROGRAM SKIRMARK-BOT SOUND-SEQUENCE [ROUNDS]
# ROUNDS (default 2) sets how many rounds of the sequence play; more give better figures.
set -uo pipefail
# A sound server, recorder and player starved by other work on a shared machine lose
# stretches of sound that the game did not lose: where allowed (root), everything this test
# starts runs ahead of ordinary work.
renice -n -10 $$ >/dev/null 2>&1 || true
# The sound server, its recorders and the sequence's player, which mostly sleep, are run in
# round-robin real time where allowed, so that the other tests running beside this one never
# starve them.
realtime=()
chrt -r 10 true 2>/dev/null && realtime=(chrt -r 10)
# Under the sanitizers: the system libraries' own leaks are not the game's.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
here=$(dirname "$0")
program=$(realpath "${1:?usage: real_sound.sh PROGRAM SKIRMARK-BOT}")
bot=$(realpath "${2:?usage: real_sound.sh PROGRAM SKIRMARK-BOT}")
sequence=$(realpath "${3:?usage: real_sound.sh PROGRAM SKIRMARK-BOT SOUND-SEQUENCE}")
rounds=${4:-2}
. "$here/xvfb.sh"
work=$(mktemp -d)
pids=()
pulse_runtime=""
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
    if [ -n "$pulse_runtime" ]; then
        XDG_RUNTIME_DIR=$pulse_runtime HOME=$work/home pulseaudio -k 2>/dev/null || true
    fi
    stop_xvfb
    [ -n "${KEEP:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    for f in "$work"/*.log; do
        echo "--- $(basename "$f") (last lines)"
        tail -n 20 "$f"
    done
    exit 1
}

start_xvfb "$work/xvfb.log" || fail "could not start Xvfb"
export QT_QPA_PLATFORM=xcb HOME=$work/home
mkdir -p "$HOME"
sounds=$(dirname "$program")/skSounds
[ -d "$sounds" ] || sounds=$(dirname "$program")/../share/skirmark/skSounds
[ -d "$sounds/newGame" ] || fail "no sound folder newGame in $sounds"

free_port() {
    local p first
    # From a random place, so that runs in other build folders seldom meet on one port.
    first=$((7600 + RANDOM % 2300))
    for p in $(seq "$first" $((first + 99))); do
        if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then echo "$p"; return 0; fi
    done
    return 1
}

# Starts the window and the bot; waits until the log shows LINE (a regular expression).
play_until() { # label sounds-folder pace line seconds
    local label=$1 dir=$work/$1 port
    bash "$here/../../scripts/stage_copy.sh" "$program" "$dir" True
    ln -sfn "$2" "$dir/bin/skSounds"
    port=$(free_port) || fail "no free port"
    SKIRMARK_AUTOPLAY_PACE=$3 SKIRMARK_AUTOPLAY_PORT=$port SKIRMARK_AUTOPLAY_SHOTS=$dir/shots \
        "$dir/bin/skirmark" /SERVER --autoplay --autoplay-games 1 >"$work/$label.log" 2>&1 &
    pids+=($!)
    "$bot" --join 127.0.0.1 --port "$port" --name Bot --seed 3 --connect-timeout 30 \
        >"$work/$label-bot.log" 2>&1 &
    pids+=($!)
    for _ in $(seq $(($5 * 10))); do
        grep -Eq "$4" "$work/$label.log" && return 0
        sleep 0.1
    done
    fail "$label: the window never logged '$4'"
}
stop_players() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
    pids=()
}

# A sound server with a null sink, in a runtime folder of its own (mode 0700, as PulseAudio
# demands; it also runs as root then, with a warning). No default script: nothing suspends
# the sink between sounds, and no other sink exists.
pulse_runtime=$work/pulse-runtime
mkdir -m 700 "$pulse_runtime"
export XDG_RUNTIME_DIR=$pulse_runtime
"${realtime[@]}" pulseaudio -D -n --exit-idle-time=-1 --log-target=file:"$work/pulse.log" \
    --load="module-null-sink sink_name=null rate=22050 channels=1 format=s16le" \
    --load=module-native-protocol-unix || fail "pulseaudio did not start"
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl list short sinks | grep -q null || fail "the null sink is missing"

# Records the monitor from now on into FILE (raw samples). Beside it, FILE.times: the file's
# size every few milliseconds, which dates the recording (sound_timeline.py).
record() {
    "${realtime[@]}" parec -d null.monitor --raw --format=s16le --rate=22050 --channels=1 --latency-msec=50 \
        >"$1" &
    parec_pid=$!
    pids+=("$parec_pid")
    "${realtime[@]}" python3 -c '
import os, sys, time
with open(sys.argv[2], "w") as out:
    while True:
        print(f"{time.time() * 1000:.1f} {os.path.getsize(sys.argv[1])}", file=out, flush=True)
        time.sleep(0.005)' "$1" "$1.times" &
    poller_pid=$!
    pids+=("$poller_pid")
    for _ in $(seq 100); do [ -s "$1" ] && return 0; sleep 0.05; done
    fail "parec recorded nothing"
}
stop_recording() {
    kill "$poller_pid" "$parec_pid"
    wait "$poller_pid" "$parec_pid" 2>/dev/null
}

# 1. The sounds of a match in order.
record "$work/sequence.raw"
sleep 0.3
"${realtime[@]}" "$sequence" "$(dirname "$program")/" "$rounds" >"$work/sequence.log" 2>"$work/sequence-err.log" ||
    fail "the sound sequence did not play"
sleep 0.3
stop_recording
python3 "$here/sound_timeline.py" "$work/sequence.raw" "$work/sequence.raw.times" \
    "$work/sequence.log" --report ||
    fail "the sounds did not reach the sink whole"

# 2. Only the match's first sound, "newGame", is left to hear: every other folder is empty,
# which the game waits for in silence.
quiet=$work/sounds
(cd "$sounds" && find . -type d) | while read -r d; do mkdir -p "$quiet/$d"; done
newgame=$(find "$sounds" -maxdepth 1 -iname newGame)
cp "$newgame"/*.wav "$quiet/$(basename "$newgame")/"

"${realtime[@]}" parec -d null.monitor --file-format=wav "$work/sink.wav" &
parec_pid=$!
pids+=("$parec_pid")
sleep 0.3
play_until sink "$quiet" 1 "screenshot .*-(first|opponent)-turn" 90
sleep 1.5
stop_players
python3 "$here/audible_span.py" "$work/sink.wav" "$quiet"/*/*.wav >"$work/spans.txt"
cat "$work/spans.txt"
read -r _ _ heard peak < <(head -n 1 "$work/spans.txt")
[ "$heard" -gt 0 ] || fail "the sink's monitor recorded only silence (peak $peak)"
# The recording must match one variant of the sound: as long as its audible span, to within
# a few windows of 5 ms.
matched=""
while read -r file header span _; do
    if [ $((heard - span)) -le 20 ] && [ $((span - heard)) -le 20 ]; then
        matched="$(basename "$file") ($header ms, ${span} ms audible)"
    fi
done < <(tail -n +2 "$work/spans.txt")
[ -n "$matched" ] || fail "the sink heard ${heard} ms of sound; no newGame file is that long"
echo "the sink heard ${heard} ms: $matched"
XDG_RUNTIME_DIR=$pulse_runtime pulseaudio -k 2>/dev/null
pulse_runtime=""

# 3. No sound server: the game paces itself, 1000 ms for every sound it waits for or flies by.
export XDG_RUNTIME_DIR=$work/no-sound-runtime PULSE_SERVER=unix:$work/no-server
mkdir -m 700 "$XDG_RUNTIME_DIR"
# At a fifth of the pace: the first flight comes sooner, and its stand-in of 1000 ms still
# stands far above the few frames a flight lasts without it.
nodevice_pace=0.2
play_until nodevice "$sounds" "$nodevice_pace" "^autoplay: flight [0-9]+ ms" 240
stop_players
grep "^autoplay: flight" "$work/nodevice.log"
if grep "^autoplay: flight" "$work/nodevice.log" | grep -vq "sound 1000 ms"; then
    fail "with no sound device a flight took its length from a sound file"
fi
flight=$(sed -n 's/^autoplay: flight \([0-9]*\) ms.*/\1/p' "$work/nodevice.log" | head -n 1)
# At pace 0.2 the 1000 ms stand-in becomes 200 ms of flight.
least=$(awk -v pace="$nodevice_pace" 'BEGIN { print int(800 * pace) }')
[ "$flight" -ge "$least" ] || fail "with no sound device the first flight lasted only $flight ms"
echo "no device: the first flight lasted $flight ms at pace $nodevice_pace"
