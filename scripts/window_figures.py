#!/usr/bin/env python3
"""Figures of the main window, measured in one run on an X server (Xvfb by default):
CPU while waiting for the opponent and during a 1.5 s wait, start-up time and peak memory
against a bare Qt window with one label, and flight durations against their sounds.

    python3 scripts/window_figures.py [--build build/ci] [--display :72] [--runs 7]
"""
import argparse
import os
import statistics
import subprocess
import sys
import time


def run(program, args, env):
    """Runs the program once; returns (wall seconds, peak RSS in KiB, stdout)."""
    start = time.perf_counter()
    proc = subprocess.Popen([program] + args, env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)
    out = proc.stdout.read()
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{program} {' '.join(args)} failed with status {status}")
    return wall, usage.ru_maxrss, out


def value(out, key):
    for line in out.splitlines():
        parts = line.split()
        if parts and parts[0] == key:
            return float(parts[1])
    sys.exit(f"no {key} in output:\n{out}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build/ci")
    parser.add_argument("--display", default=":72")
    parser.add_argument("--runs", type=int, default=7)
    options = parser.parse_args()
    program = os.path.join(options.build, "bench", "skirmark-window-figures")
    assets = os.path.join(options.build, "src")

    xvfb = subprocess.Popen(["Xvfb", options.display, "-screen", "0", "1280x1024x24"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    env = dict(os.environ, DISPLAY=options.display, QT_QPA_PLATFORM="xcb")
    try:
        bare, window = [], []
        for _ in range(options.runs):  # alternating, so that both see the same machine
            bare.append(run(program, ["--bare"], env))
            window.append(run(program, ["--window", "--assets", assets], env))
        bare_wall = statistics.median(r[0] for r in bare)
        window_wall = statistics.median(r[0] for r in window)
        bare_rss = statistics.median(r[1] for r in bare)
        window_rss = statistics.median(r[1] for r in window)
        print(f"start-up to the first shown window: bare {bare_wall * 1000:.0f} ms, "
              f"main window {window_wall * 1000:.0f} ms, ratio {window_wall / bare_wall:.2f}")
        print(f"peak RSS: bare {bare_rss / 1024:.1f} MiB, main window {window_rss / 1024:.1f} MiB, "
              f"ratio {window_rss / bare_rss:.2f}")

        idle = value(run(program, ["--idle", "5", "--assets", assets], env)[2], "idle_cpu")
        print(f"CPU waiting for the opponent (5 s): {idle * 100:.2f} % of a core")
        wait = value(run(program, ["--wait", "--assets", assets], env)[2], "wait_cpu")
        print(f"CPU during a 1.5 s wait, sound off: {wait * 100:.2f} % of a core")

        for scale in ("1", "2"):
            out = run(program, ["--flights", "--assets", assets],
                      dict(env, QT_SCALE_FACTOR=scale))[2]
            ratios = []
            for line in out.splitlines():
                parts = line.split()
                if parts and parts[0] == "flight":
                    ratios.append(float(parts[3]) / float(parts[2]))
            frame = value(out, "flightFrameTime")
            print(f"flights at scale {scale} (frame {frame:.0f} ms, {len(ratios)} flights): "
                  f"duration / sound length min {min(ratios):.3f}, "
                  f"mean {statistics.mean(ratios):.3f}, max {max(ratios):.3f}")
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
