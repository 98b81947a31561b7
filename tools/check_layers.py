#!/usr/bin/env python3
"""Checks that every include points down the layers, and that SDL stays in its own folder."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# From the bottom up. A layer may include its equals and what lies below.
HEIGHT = {"runtime": 0, "framework": 1, "foes": 2, "stage": 2, "menus": 3, "app": 4, "tools": 5,
          "tests": 6}
# Headers that only some may include: the game itself never knows which platform it runs on.
RESERVED = {
    "SDL": ("runtime/sdl/", "tests/platform/"),
    "runtime/sdl/": ("runtime/sdl/", "app/main.cpp", "tools/", "tests/platform/"),
    "runtime/disk/": ("runtime/disk/", "runtime/sdl/", "tools/", "tests/"),
    "runtime/headless/": ("runtime/headless/", "tools/", "tests/"),
}


def fault(source, header):
    for prefix, users in RESERVED.items():
        if header.startswith(prefix) and not source.startswith(users):
            return "which is only for " + ", ".join(users)
    if header.startswith("."):
        return "which is not named from the root of the tree"
    if HEIGHT.get(header.split("/")[0], 0) > HEIGHT[source.split("/")[0]]:
        return "which lies in a higher layer"
    return None


def faults():
    for layer in HEIGHT:
        for path in sorted([*(ROOT / layer).rglob("*.h"), *(ROOT / layer).rglob("*.cpp")]):
            source = path.relative_to(ROOT).as_posix()
            for header in re.findall(r'(?m)^#include [<"](.+?)[>"]', path.read_text("utf-8")):
                if reason := fault(source, header):
                    yield f"{source} includes {header}, {reason}"


if __name__ == "__main__":
    sys.exit("\n".join(faults()) or 0)
