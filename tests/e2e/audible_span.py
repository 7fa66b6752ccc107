#!/usr/bin/env python3
"""Prints, for each WAV file, its length from the header and the span from the first to the
last 5 ms window louder than -40 dBFS, both in milliseconds: "FILE header_ms span_ms
peak". The same measure applied to a sound file and to a recording of it played lets a test
compare what was heard with what was meant to be heard."""
import array
import sys
import wave

THRESHOLD = 10 ** (-40 / 20)  # of full scale
WINDOW_MS = 5


def measure(path):
    with wave.open(path, "rb") as w:
        rate, width, channels = w.getframerate(), w.getsampwidth(), w.getnchannels()
        frames = w.getnframes()
        raw = w.readframes(frames)
    if width == 1:
        samples = [(b - 128) / 128 for b in raw]
    elif width == 2:
        a = array.array("h")
        a.frombytes(raw)
        if sys.byteorder == "big":
            a.byteswap()
        samples = [s / 32768 for s in a]
    else:
        raise SystemExit(f"{path}: {8 * width}-bit samples are not handled")
    window = max(1, rate * WINDOW_MS // 1000) * channels
    loud = []
    for start in range(0, len(samples), window):
        chunk = samples[start:start + window]
        loud.append(max((abs(s) for s in chunk), default=0) > THRESHOLD)
    peak = max((abs(s) for s in samples), default=0)
    header_ms = 1000 * frames / rate
    if True not in loud:
        return header_ms, 0.0, peak
    first = loud.index(True)
    last = len(loud) - 1 - loud[::-1].index(True)
    return header_ms, (last - first + 1) * WINDOW_MS, peak


for path in sys.argv[1:]:
    header, span, peak = measure(path)
    print(f"{path} {header:.0f} {span:.0f} {peak:.3f}")
