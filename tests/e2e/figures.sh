#!/usr/bin/env bash
# Measures, in one run, on private X servers: the time to a whole match at the real pace
# (sound on, into a null sink) and at a fast pace; the CPU each window uses while the other
# side plays; the peak memory of a window during a match beside that of a bare Qt window;
# and the length of every flight beside the length of its sound. Not a test: it prints
# figures.
#
#   figures.sh PROGRAM BARE-WINDOW OUT-FOLDER [FAST-PACE]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
bare=$(realpath "$2")
out=$3
fast=${4:-0.05}
mkdir -p "$out"
. "$here/xvfb.sh"
pids=()
pulse_runtime=$out/pulse-runtime
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    XDG_RUNTIME_DIR=$pulse_runtime pulseaudio -k 2>/dev/null || true
    stop_xvfb
    [ -n "${first_xvfb:-}" ] && kill "$first_xvfb" 2>/dev/null
}
trap cleanup EXIT
export HOME=$out/home QT_QPA_PLATFORM=xcb
mkdir -p "$HOME"
rm -rf "$pulse_runtime"
mkdir -m 700 "$pulse_runtime"

# Two displays: the first stays locked while the second is taken, so they differ.
start_xvfb "$out/xvfb-real.log" || exit 1
real_display=$DISPLAY first_xvfb=$xvfb_pid
xvfb_pid=""
start_xvfb "$out/xvfb-fast.log" || exit 1
fast_display=$DISPLAY

XDG_RUNTIME_DIR=$pulse_runtime pulseaudio -D --exit-idle-time=-1 --load=module-null-sink \
    --log-target=file:"$out/pulse.log"
sleep 1

# /proc samples: wall ms, cpu ticks, peak RSS kB.
sample() { # pid file
    while [ -d "/proc/$1" ]; do
        local ticks hwm
        ticks=$(awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null) || break
        hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$1/status" 2>/dev/null)
        echo "$(date +%s%3N) $ticks $hwm" >>"$2"
        sleep 0.5
    done
}
pid_of() { # program path
    local p
    for _ in $(seq 100); do
        p=$(pgrep -xf "$1.*" | head -n 1)
        [ -n "$p" ] && { echo "$p"; return 0; }
        sleep 0.1
    done
}

run_pair() { # label display pace runtime sound port
    rm -rf "$out/$1"
    local began ended
    began=$(date +%s%3N)
    DISPLAY=$2 XDG_RUNTIME_DIR=$4 SKIRMARK_AUTOPLAY_PACE=$3 \
        bash "$here/../../scripts/two_windows.sh" "$program" "$out/$1" --games 1 --sound "$5" --port "$6" \
        >"$out/$1.out" 2>&1 &
    local pair=$!
    pids+=("$pair")
    local host join
    host=$(pid_of "$out/$1/host/bin/skirmark") join=$(pid_of "$out/$1/join/bin/skirmark")
    sample "$host" "$out/$1-host.samples" &
    sample "$join" "$out/$1-join.samples" &
    wait "$pair"
    ended=$(date +%s%3N)
    echo "$1: one match in $(((ended - began) / 1000)) s ($(tail -n 1 "$out/$1.out"))"
}

mkdir -m 700 -p "$out/no-sound-runtime"
run_pair real "$real_display" 1 "$pulse_runtime" host 7610 >"$out/real.summary" &
real=$!
run_pair fast "$fast_display" "$fast" "$out/no-sound-runtime" none 7620 >"$out/fast.summary" &
fast_job=$!
DISPLAY=$real_display "$bare" 8000 &
bare_pid=$!
sample "$bare_pid" "$out/bare.samples"
wait "$real" "$fast_job"
cat "$out/real.summary" "$out/fast.summary"

python3 - "$out" <<'PY'
import re, sys, os
out = sys.argv[1]
hz = os.sysconf("SC_CLK_TCK")

def samples(name):
    rows = []
    with open(os.path.join(out, name)) as f:
        for line in f:
            parts = line.split()
            if len(parts) == 3:
                rows.append((int(parts[0]), int(parts[1]), int(parts[2])))
    return rows

def turns(log):
    spans, start, mine = [], None, None
    for line in open(log):
        m = re.match(r"autoplay: (\d+) ms: (this|the other) side's turn", line)
        if m:
            t, now_mine = int(m.group(1)), m.group(2) == "this"
            if start is not None:
                spans.append((start, t, mine))
            start, mine = t, now_mine
    return spans

for label in ("real", "fast"):
    for side in ("host", "join"):
        rows = samples(f"{label}-{side}.samples")
        spans = turns(os.path.join(out, label, f"{side}.log"))
        waiting = [(a, b) for a, b, mine in spans if not mine]
        playing = [(a, b) for a, b, mine in spans if mine]
        def cpu(intervals):
            used = wall = 0
            for (t0, c0, _), (t1, c1, _) in zip(rows, rows[1:]):
                mid = (t0 + t1) / 2
                if any(a <= mid < b for a, b in intervals):
                    used += (c1 - c0) / hz * 1000
                    wall += t1 - t0
            return 100 * used / wall if wall else float("nan")
        peak = max((r[2] for r in rows), default=0)
        print(f"{label} {side}: CPU {cpu(waiting):.1f}% while the other side plays, "
              f"{cpu(playing):.1f}% on its own turns; peak RSS {peak / 1024:.1f} MiB")
bare = max((r[2] for r in samples("bare.samples")), default=0)
print(f"bare Qt window: peak RSS {bare / 1024:.1f} MiB")
flights = []
for side in ("host", "join"):
    for line in open(os.path.join(out, "real", f"{side}.log")):
        m = re.match(r"autoplay: flight (\d+) ms, sound (\d+) ms", line)
        if m:
            flights.append((int(m.group(2)), int(m.group(1))))
if flights:
    ratios = [f / s for s, f in flights]
    print(f"real pace: {len(flights)} flights; flight / sound "
          f"min {min(ratios):.3f}, mean {sum(ratios) / len(ratios):.3f}, max {max(ratios):.3f}")
    for s, f in flights:
        print(f"  sound {s} ms, flight {f} ms")
PY
