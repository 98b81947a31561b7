#!/usr/bin/env python3
"""Starts the real program as a player would, on an X server of its own that nobody sees.

    start_the_game.py CMAKE BUILD_FOLDER plays|no-display|no-data

plays:       installs the game, starts it from another folder, checks that its window fits the
             desktop and keeps the screen's shape in a window of another, that both splashes fill
             the screen and give way to the main menu, that the save is written, and that the game
             ends cleanly when it is told to.
no-display:  the game says in one line that there is no display, and fails.
no-data:     the program alone, without its data, says so in one line, and fails.
"""

import mmap
import os
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

DESKTOP = (1280, 800)
SCREEN_SHAPE = (1920, 1080)
RESIZED = (900, 700)  # taller than the screen's shape, so the bars lie above and below
PATIENCE = 30  # seconds for anything to happen; a sanitized build on a busy machine is slow
MENU_TIME = 3  # seconds that the last picture must stay away from both splashes


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def game_environment(home, **extra):
    """The caller's environment, with no way to a real display or sound device, and a home of its
    own for whatever the game and its libraries keep."""
    environment = {name: value for name, value in os.environ.items()
                   if name not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR")}
    environment.update(HOME=str(home), XDG_DATA_HOME=str(home / "data"),
                       XDG_CACHE_HOME=str(home / "cache"), XDG_CONFIG_HOME=str(home / "config"))
    # SDL cannot open a driver of this name, which is what a machine without sound looks like.
    environment["SDL_AUDIODRIVER"] = "no-sound-device"
    # The display and bus libraries keep some memory to the end, which is not the game's leak.
    asan = environment.get("ASAN_OPTIONS", "")
    environment["ASAN_OPTIONS"] = (asan + ":" if asan else "") + "detect_leaks=0"
    environment.update(extra)
    return environment


class Display:
    """An Xvfb server on a display number that it finds free itself, with its screen in a file."""

    def __init__(self, folder):
        self.folder = folder
        ready, told = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(told), "-screen", "0", f"{DESKTOP[0]}x{DESKTOP[1]}x24",
             "-fbdir", str(folder), "-nolisten", "tcp"],
            pass_fds=[told], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(told)
        number = b""
        deadline = time.monotonic() + PATIENCE
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            if select.select([ready], [], [], 0.1)[0]:
                chunk = os.read(ready, 16)
                if not chunk:
                    break
                number += chunk
        os.close(ready)
        check(number.strip().isdigit(), "Xvfb did not start")
        self.name = ":" + number.strip().decode()
        self.screen = Framebuffer(folder / "Xvfb_screen0")

    def close(self):
        self.screen.close()
        self.server.terminate()
        self.server.wait(PATIENCE)

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], env={**os.environ, "DISPLAY": self.name},
                              capture_output=True, text=True, timeout=PATIENCE, check=True).stdout


class Framebuffer:
    """The server's screen, as the XWD image that Xvfb keeps in a file."""

    def __init__(self, path):
        self.file = open(path, "rb")
        self.map = mmap.mmap(self.file.fileno(), 0, access=mmap.ACCESS_READ)
        fields = struct.unpack(">25I", self.map[:100])
        header_size, self.bits, self.stride = fields[0], fields[11], fields[12]
        self.little_endian = fields[7] == 0
        self.masks = fields[14:17]
        colours = fields[19]
        self.start = header_size + colours * 12
        check(self.bits == 32, f"the screen has {self.bits} bits a pixel")

    def close(self):
        self.map.close()
        self.file.close()

    def pixel(self, x, y):
        offset = self.start + y * self.stride + x * 4
        value = int.from_bytes(self.map[offset:offset + 4], "little" if self.little_endian else "big")
        return tuple((value & mask) >> ((mask & -mask).bit_length() - 1) for mask in self.masks)


def is_black(colour):
    return sum(colour) < 24


class Window:
    """The game's window, and where the game's screen lies in it."""

    def __init__(self, display):
        self.display = display
        found = display.xdotool("search", "--sync", "--onlyvisible", "--name", "^Drel$")
        self.id = found.split()[0]

    def geometry(self):
        lines = self.display.xdotool("getwindowgeometry", self.id).splitlines()
        position = lines[1].split(":")[1].split("(")[0].strip().split(",")
        size = lines[2].split(":")[1].strip().split("x")
        return tuple(int(value) for value in position), tuple(int(value) for value in size)

    def resize(self, size):
        self.display.xdotool("windowsize", self.id, str(size[0]), str(size[1]))
        deadline = time.monotonic() + PATIENCE
        while self.geometry()[1] != size:
            check(time.monotonic() < deadline, "the window does not take its new size")
            time.sleep(0.05)

    def samples(self):
        """Points on the game's screen, and points on the bars beside it, in the X screen."""
        (left, top), (width, height) = self.geometry()
        fit = min(width / SCREEN_SHAPE[0], height / SCREEN_SHAPE[1])
        shown = (round(SCREEN_SHAPE[0] * fit), round(SCREEN_SHAPE[1] * fit))
        corner = (left + (width - shown[0]) // 2, top + (height - shown[1]) // 2)
        inset = 4
        across = [corner[0] + inset + (shown[0] - 2 * inset) * i // 15 for i in range(16)]
        down = [corner[1] + inset + (shown[1] - 2 * inset) * i // 8 for i in range(9)]
        screen = [(x, y) for y in down for x in across]
        bars = []
        if corner[1] - top > 2 * inset:
            for y in (top + inset, corner[1] - inset, top + height - inset - 1,
                      corner[1] + shown[1] + inset):
                bars += [(x, y) for x in across]
        if corner[0] - left > 2 * inset:
            for x in (left + inset, corner[0] - inset, left + width - inset - 1,
                      corner[0] + shown[0] + inset):
                bars += [(x, y) for y in down]
        return screen, bars


class Picture:
    """What the game's screen shows, coarsely."""

    def __init__(self, screen, points):
        self.colours = [screen.pixel(x, y) for x, y in points]

    def differs_from(self, other):
        changed = sum(max(abs(a - b) for a, b in zip(mine, theirs)) > 24
                      for mine, theirs in zip(self.colours, other.colours))
        return changed > len(self.colours) // 10

    def fills(self):
        return not any(is_black(colour) for colour in self.colours)


def watch_the_start(display, window, game):
    """Waits for two splashes that fill the screen between black bars, then for something else."""
    screen_points, bar_points = window.samples()
    check(bar_points, "the resized window shows no bars")
    splashes = []
    last, steady = None, 0
    deadline = time.monotonic() + PATIENCE
    while len(splashes) < 2:
        check(game.poll() is None, f"the game ended during the splashes, with {game.returncode}")
        check(time.monotonic() < deadline, f"saw {len(splashes)} of the two splashes")
        picture = Picture(display.screen, screen_points)
        steady = steady + 1 if last and not picture.differs_from(last) else 0
        last = picture
        # A splash holds still for a second, and fills the screen with colour.
        if steady == 5 and picture.fills() and all(p.differs_from(picture) for p in splashes):
            bars = Picture(display.screen, bar_points)
            check(all(is_black(colour) for colour in bars.colours),
                  "a splash shows colour beside the screen, where the bars should be black")
            splashes.append(picture)
        time.sleep(0.04)

    away_since = None
    while away_since is None or time.monotonic() - away_since < MENU_TIME:
        check(game.poll() is None, f"the game ended after the splashes, with {game.returncode}")
        check(time.monotonic() < deadline + PATIENCE, "the game never leaves its splashes")
        picture = Picture(display.screen, screen_points)
        if any(not picture.differs_from(splash) for splash in splashes):
            away_since = None
        elif away_since is None:
            away_since = time.monotonic()
        time.sleep(0.04)


def plays(cmake, build, scratch):
    installed = scratch / "installed"
    subprocess.run([cmake, "--install", str(build), "--prefix", str(installed)],
                   stdout=subprocess.DEVNULL, check=True, timeout=PATIENCE * 4)
    said = scratch / "standard-error.txt"
    elsewhere = scratch / "elsewhere"
    elsewhere.mkdir()
    (scratch / "screen").mkdir()
    display = Display(scratch / "screen")
    game = None
    try:
        with said.open("w") as standard_error:
            game = subprocess.Popen([str(installed / "bin" / "drel")], cwd=elsewhere,
                                    env=game_environment(scratch, DISPLAY=display.name),
                                    stdout=subprocess.DEVNULL, stderr=standard_error)
        window = Window(display)
        size = window.geometry()[1]
        check(size[0] <= DESKTOP[0] and size[1] <= DESKTOP[1],
              f"a window of {size} on a desktop of {DESKTOP}")
        window.resize(RESIZED)
        watch_the_start(display, window, game)

        options = scratch / "data" / "drel" / "Options.ini"
        check(options.is_file(), f"no {options}")
        check("[GAME]" in options.read_text(), "the save has no section GAME")

        game.send_signal(signal.SIGTERM)
        game.wait(PATIENCE)
        errors = said.read_text()
        check(game.returncode == 0, f"told to end, the game ended with {game.returncode}:\n{errors}")
        check("Sanitizer" not in errors and "runtime error" not in errors, errors)
        check("drel: there is no sound device, so the game plays silent" in errors,
              f"the game did not say that it plays silent:\n{errors}")
        check("[GAME]" in options.read_text(), "the save was spoilt at the end")
    finally:
        if game and game.poll() is None:
            game.kill()
            game.wait()
        display.close()


def expect_one_line(command, environment, words):
    run = subprocess.run(command, env=environment, cwd=environment["HOME"], capture_output=True,
                         text=True, timeout=PATIENCE)
    lines = run.stderr.splitlines()
    check(run.returncode != 0, "the game did not fail")
    check(len(lines) == 1 and lines[0].startswith("drel: ") and words in lines[0],
          f"expected one line about the {words}, got:\n{run.stderr}")
    print(lines[0])


def no_display(build, scratch):
    expect_one_line([str(build / "drel")], game_environment(scratch), "display")


def no_data(build, scratch):
    lonely = scratch / "bin"
    lonely.mkdir()
    shutil.copy2(build / "drel", lonely / "drel")
    (scratch / "screen").mkdir()
    display = Display(scratch / "screen")
    try:
        expect_one_line([str(lonely / "drel")],
                        game_environment(scratch, DISPLAY=display.name), "data")
    finally:
        display.close()


def main(cmake, build, case):
    build = Path(build).resolve()
    with tempfile.TemporaryDirectory(prefix="drel-") as folder:
        scratch = Path(folder)
        if case == "plays":
            plays(cmake, build, scratch)
        elif case == "no-display":
            no_display(build, scratch)
        elif case == "no-data":
            no_data(build, scratch)
        else:
            raise Failure("no such case: " + case)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    try:
        main(*sys.argv[1:])
    except (Failure, subprocess.SubprocessError, OSError) as failure:
        sys.exit(f"{type(failure).__name__}: {failure}")
