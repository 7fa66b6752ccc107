#!/usr/bin/env python3
"""Finds every sound a program logged in a recording of the sink it played into, and checks
that each reached the sink whole, on time and cut only by the next sound.

    sound_timeline.py RECORDING.raw TIMES LOG [--report]

RECORDING.raw is what the sink's monitor recorded: 16-bit mono at 22050 Hz, the wave files'
own format, so a sound reaches it sample for sample. TIMES holds lines "EPOCH_MS BYTES",
the recording's size as it grew: every sample in it was recorded by then, so the latest
moment the first sample can have been recorded is the least EPOCH_MS - BYTES' duration.
Taking that moment makes every start look late rather than early. LOG holds the program's lines
"sound EPOCH_MS KIND HEADER_MS FILE" (KIND "waited" or "flight").

Each sound is looked for near its logged start; its heard span runs from there for as long
as the recording matches the file, 5 ms window by window. A sound is whole when its span
is at least 95 % of the file; a flight sound may be cut, but only where the next sound
starts (within 30 ms). Prints one line per sound, then per kind of sound the file's length
against the span heard and the start latency (median and worst); exits 1 on a failure."""
import array
import statistics
import sys
import wave

RATE = 22050
WINDOW = RATE * 5 // 1000
TOLERANCE = 64  # of 32768: what a resampler or mixer rounding could change
SEARCH_BEFORE_MS, SEARCH_AFTER_MS = 100, 400
WHOLE, CUT_MS, LATENCY_MS = 0.95, 30, 50


def samples_of_raw(path):
    a = array.array("h")
    with open(path, "rb") as f:
        a.frombytes(f.read())
    if sys.byteorder == "big":
        a.byteswap()
    return a


def samples_of_wave(path):
    with wave.open(path, "rb") as w:
        if (w.getframerate(), w.getsampwidth(), w.getnchannels()) != (RATE, 2, 1):
            raise SystemExit(f"{path}: not 16-bit mono at {RATE} Hz")
        a = array.array("h")
        a.frombytes(w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        a.byteswap()
    return a


def matches(rec, at, pcm, lo, hi):
    if at + lo < 0 or at + hi > len(rec):
        return False
    return all(abs(rec[at + i] - pcm[i]) <= TOLERANCE for i in range(lo, hi))


def locate(rec, pcm, expected):
    """The recording index where the file starts, searched near `expected`."""
    first = next((i for i, s in enumerate(pcm) if abs(s) > 1000), None)
    if first is None:
        return None
    key = pcm[first:first + 32]
    lo = max(0, expected - SEARCH_BEFORE_MS * RATE // 1000)
    hi = min(len(rec), expected + SEARCH_AFTER_MS * RATE // 1000)
    for i in range(lo + first, hi + first):
        if abs(rec[i] - key[0]) <= TOLERANCE and matches(rec, i - first, pcm, first,
                                                        first + len(key)):
            return i - first
    return None


def heard_samples(rec, at, pcm):
    n = 0
    while n < len(pcm) and matches(rec, at, pcm, n, min(n + WINDOW, len(pcm))):
        n = min(n + WINDOW, len(pcm))
    return n


def ms(n):
    return 1000 * n / RATE


def main():
    rec = samples_of_raw(sys.argv[1])
    with open(sys.argv[2]) as times:
        start_ms = min(float(t) - 1000 * int(b) / (2 * RATE)
                       for t, b in (line.split() for line in times if line.strip())
                       if int(b) > 0)
    report = "--report" in sys.argv
    sounds = []
    with open(sys.argv[3]) as log:
        for line in log:
            parts = line.split(maxsplit=4)
            if len(parts) == 5 and parts[0] == "sound":
                sounds.append({"logged": float(parts[1]) - start_ms, "kind": parts[2],
                               "header": int(parts[3]), "file": parts[4].strip()})
    if not sounds:
        raise SystemExit("FAIL: the log names no sound")
    cache = {}
    for s in sounds:
        pcm = cache.setdefault(s["file"], samples_of_wave(s["file"]))
        s["length"] = len(pcm)
        s["at"] = locate(rec, pcm, int(s["logged"] * RATE / 1000))
        s["heard"] = heard_samples(rec, s["at"], pcm) if s["at"] is not None else 0
    failures = []
    for i, s in enumerate(sounds):
        name = "\\".join(s["file"].split("/")[-3:-1]) if s["file"].count("/") > 2 else s["file"]
        s["name"] = name.replace("skSounds\\", "")
        if s["at"] is None:
            failures.append(f"{s['file']} (logged at {s['logged']:.0f} ms) was never heard")
            print(f"{s['name']:24} {s['kind']:6} file {ms(s['length']):5.0f} ms  NOT HEARD")
            continue
        s["latency"] = ms(s["at"]) - s["logged"]
        nxt = sounds[i + 1] if i + 1 < len(sounds) and sounds[i + 1]["at"] is not None else None
        cut = ""
        if s["heard"] < WHOLE * s["length"]:
            end = s["at"] + s["heard"]
            if s["kind"] != "flight" or nxt is None:
                failures.append(f"{s['file']}: {ms(s['heard']):.0f} of {ms(s['length']):.0f}"
                                " ms heard, and nothing may cut it")
            elif abs(ms(nxt["at"] - end)) > CUT_MS:
                failures.append(f"{s['file']}: cut {ms(nxt['at'] - end):.0f} ms before the "
                                "next sound starts")
            cut = f", cut {ms(nxt['at'] - end):+.0f} ms from the next start" if nxt else ""
        if nxt is not None and nxt["at"] <= s["at"]:
            failures.append(f"{nxt['file']} was heard before {s['file']}")
        if abs(s["latency"]) > LATENCY_MS:
            failures.append(f"{s['file']}: heard {s['latency']:.0f} ms after its logged start")
        print(f"{s['name']:24} {s['kind']:6} file {ms(s['length']):5.0f} ms  heard "
              f"{ms(s['heard']):5.0f} ms  start {s['latency']:+5.0f} ms{cut}")
    if report:
        print("\nper kind of sound: file length, span heard, start latency (median / worst)")
        for name in sorted({s["name"] for s in sounds}):
            group = [s for s in sounds if s["name"] == name and s["at"] is not None]
            if not group:
                continue
            lat = [s["latency"] for s in group]
            print(f"{name:24} x{len(group):<3} file {ms(statistics.median(s['length'] for s in group)):5.0f}"
                  f" ms  heard {ms(min(s['heard'] for s in group)):5.0f}-"
                  f"{ms(max(s['heard'] for s in group)):5.0f} ms  start "
                  f"{statistics.median(lat):+4.0f} / {max(lat, key=abs):+4.0f} ms")
        lat = [s["latency"] for s in sounds if "latency" in s]
        print(f"all {len(lat)} sounds: start latency median {statistics.median(lat):+.0f} ms, "
              f"worst {max(lat, key=abs):+.0f} ms")
    for f in failures:
        print("FAIL:", f)
    sys.exit(1 if failures else 0)


main()
