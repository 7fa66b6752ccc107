#!/usr/bin/env python3
"""Start-up of the game window against a bare Qt window built apart (skirmark-bare-window):
time from spawning the program to the X server's first MapNotify of a top-level window, and
peak RSS up to that moment, in alternating runs on one Xvfb. xev watches the root window's
substructure; without a window manager a top-level window is a child of the root.

    python3 bench/startup_figures.py [--build build/ci] [--display :73] [--runs 9]
                                     [--before OTHER-BUILD]

With --before, the game of another build folder (an earlier commit, say) takes its turn in
the same alternation, so that a change's before and after come from one run.
"""
import argparse
import os
import select
import signal
import statistics
import subprocess
import sys
import time


def wait_for_map(xev, deadline):
    """Reads xev's output until a MapNotify; returns the time it was read."""
    seen = b""
    while time.monotonic() < deadline:
        ready, _, _ = select.select([xev.stdout], [], [], 0.5)
        if ready:
            seen += os.read(xev.stdout.fileno(), 65536)
            if b"\nMapNotify" in seen:
                return time.perf_counter()
    sys.exit("no window was mapped")


def run(program, env, xev):
    """Returns (seconds to the first MapNotify, peak RSS in KiB)."""
    while select.select([xev.stdout], [], [], 0.2)[0]:  # what the last run left behind
        os.read(xev.stdout.fileno(), 65536)
    start = time.perf_counter()
    proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    mapped = wait_for_map(xev, time.monotonic() + 30)
    proc.send_signal(signal.SIGTERM)
    _, _, usage = os.wait4(proc.pid, 0)
    return mapped - start, usage.ru_maxrss


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build/ci")
    parser.add_argument("--display", default=":73")
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--before", help="another build folder whose game is measured too")
    options = parser.parse_args()
    programs = {"bare": os.path.join(options.build, "bench", "skirmark-bare-window"),
                "game": os.path.join(options.build, "src", "skirmark")}
    if options.before:
        programs["before"] = os.path.join(options.before, "src", "skirmark")
    xvfb = subprocess.Popen(["Xvfb", options.display, "-screen", "0", "1280x1024x24"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    env = dict(os.environ, DISPLAY=options.display, QT_QPA_PLATFORM="xcb")
    xev = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"],
                           env=env, stdout=subprocess.PIPE)
    time.sleep(0.5)
    try:
        figures = {name: [] for name in programs}
        for _ in range(options.runs):  # alternating, so that all see the same machine
            for name, program in programs.items():
                figures[name].append(run(program, env, xev))
        for name, runs in figures.items():
            ms = sorted(r[0] * 1000 for r in runs)
            rss = statistics.median(r[1] for r in runs) / 1024
            print(f"{name}: to first MapNotify min/median/max {ms[0]:.0f} / "
                  f"{statistics.median(ms):.0f} / {ms[-1]:.0f} ms, peak RSS {rss:.1f} MiB")
        for name in figures:
            if name == "bare":
                continue
            ratio = lambda i: (statistics.median(r[i] for r in figures[name]) /
                               statistics.median(r[i] for r in figures["bare"]))
            print(f"ratios ({name} / bare): start-up {ratio(0):.2f}x, peak RSS {ratio(1):.2f}x")
    finally:
        xev.terminate()
        xvfb.terminate()


if __name__ == "__main__":
    main()
