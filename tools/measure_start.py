#!/usr/bin/env python3
"""Starts the real program under Xvfb at 1920x1080, leaves it on its menus for a while, and tells
how long it took from launch to its first frame, how long its frames took and how much memory it
held. The program writes these to the file named by DREL_FRAME_LOG, which it reads only for this.

    xvfb-run -a -s '-screen 0 1920x1080x24' tools/measure_start.py [SECONDS] [PROGRAM]
"""

import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def main():
    seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 10
    program = sys.argv[2] if len(sys.argv) > 2 else str(ROOT / "build" / "drel")
    with tempfile.TemporaryDirectory() as home:
        log = Path(home) / "frames.log"
        # A home of its own, so that the player's save is never touched.
        env = dict(os.environ, DREL_FRAME_LOG=str(log), HOME=home, XDG_DATA_HOME=home)
        launched = time.time_ns()
        game = subprocess.Popen([program], env=env)
        time.sleep(seconds)
        game.terminate()
        game.wait()
        lines = [line.split() for line in log.read_text().splitlines()]

    frames = [line for line in lines if line[0] == "frame"]
    if not frames:
        sys.exit("the program drew no frame")
    took = sorted(int(line[2]) / 1000 for line in frames)
    peak = max(int(line[1]) for line in lines if line[0] == "memory") / 1024
    print(f"launch to first frame: {(int(frames[0][1]) - launched) / 1e6:.0f} ms")
    print(f"frames: {len(took)}, median {took[len(took) // 2]:.2f} ms, "
          f"99th percentile {took[int(0.99 * (len(took) - 1))]:.2f} ms, longest {took[-1]:.2f} ms")
    print(f"peak memory: {peak:.0f} MB")


if __name__ == "__main__":
    main()
