#!/usr/bin/env python3
"""Tries to break the real program through its files and by killing it, on an X server of its own.

    break_the_game.py BUILD_FOLDER killed [KILLS]|bad-saves|read-only|missing-data

killed:       opens the settings and steps the sound volume, which saves at every step, and kills
              the game at a random moment, KILLS times (2 unless told); after each kill
              "Options.ini" holds one of the volumes stepped through and all else that it held.
bad-saves:    a truncated, a binary, a huge, an absurd, an empty and a keyless "Options.ini" each
              give a game that plays; one that cannot be read is kept aside as it was, never
              overwritten, with the reason told, and an empty one or one of bare section headers
              is read as a save without keys.
read-only:    a save area that cannot be written gives a game that plays and says so, and the save
              in it stays as it was.
missing-data: without one of its pictures, sounds, fonts or language files the game plays, or says
              in one line what is missing and fails; it never crashes or hangs.
"""

import configparser
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import start_the_game as program
from start_the_game import Display, Failure, PATIENCE, Picture, Window, check, game_environment

ROOM = (2048, 1536)  # the menu room, which the game's screen shows whole
SETTINGS = (1024, 992)  # the main menu's third plank
SOUND = (1024, 672)  # the settings' second plank
# The planks on the post: the splashes and the other panels look nothing like them, and the walkers
# of the parade pass below them.
PLANKS = [(x, y) for x in range(720, 1340, 40) for y in range(600, 1000, 30)]
PLAY_TIME = 4  # seconds that a game with a bad file must go on playing
# Notes that the game does not know and keeps: they make every save long enough to be killed in.
NOTES = "\n".join(["[NOTES]"] + [f"Note{i}={i * 7919 % 100003}" for i in range(12000)]) + "\n"


def on_screen(geometry, point):
    """Where a point of the room lies on the X screen, in a window of the given geometry."""
    (left, top), (width, height) = geometry
    fit = min(width / program.SCREEN_SHAPE[0], height / program.SCREEN_SHAPE[1])
    shown = (program.SCREEN_SHAPE[0] * fit, program.SCREEN_SHAPE[1] * fit)
    corner = (left + (width - shown[0]) / 2, top + (height - shown[1]) / 2)
    return tuple(str(round(corner[i] + point[i] * shown[i] / ROOM[i])) for i in range(2))


def read_ini(path):
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str
    parser.read_string(path.read_text())
    return parser


class Session:
    """One run of the game on its own display, with a home of its own and what it says kept."""

    def __init__(self, build, scratch, data=None, sound=False):
        self.program = build / "drel"
        if data:
            # The program finds its data beside itself, so a copy of both stands in for the game.
            shutil.copytree(build / "data", data / "data", symlinks=False)
            shutil.copy2(build / "drel", data / "drel")
            self.program = data / "drel"
        self.home = scratch / "home"
        self.save = self.home / "data" / "drel"
        self.save.mkdir(parents=True, exist_ok=True)
        (scratch / "screen").mkdir(exist_ok=True)
        self.said_path = scratch / "standard-error.txt"
        self.display = Display(scratch / "screen")
        self.game = None
        # SDL's silent sound device loads and plays every sound as a real one would.
        self.sound = {"SDL_AUDIODRIVER": "dummy"} if sound else {}

    def start(self, stranger=False):
        """Starts the game, as someone other than the owner of its files if told."""
        # The owner of everything walks through any lock, so only another can find a file locked.
        stranger = stranger and os.geteuid() == 0
        become = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"]
        with self.said_path.open("w") as said:
            self.game = subprocess.Popen([*(become if stranger else []), str(self.program)],
                                         cwd=self.home,
                                         env=game_environment(self.home, DISPLAY=self.display.name,
                                                             **self.sound),
                                         stdout=subprocess.DEVNULL, stderr=said)

    def said(self):
        return self.said_path.read_text()

    def window(self):
        try:
            return Window(self.display)
        except subprocess.TimeoutExpired:
            raise Failure(f"the game showed no window; it said:\n{self.said()}") from None

    def planks(self, window):
        geometry = window.geometry()
        return Picture(self.display.screen,
                       [tuple(map(int, on_screen(geometry, p))) for p in PLANKS])

    def wait_for(self, window, picture, what):
        deadline = time.monotonic() + PATIENCE
        while self.planks(window).differs_from(picture):
            check(self.game.poll() is None, f"the game ended while waiting for {what}")
            check(time.monotonic() < deadline, f"never saw {what}")
            time.sleep(0.05)

    def click(self, window, point):
        self.display.xdotool("mousemove", *on_screen(window.geometry(), point))
        self.display.xdotool("click", "1")

    def end(self):
        """Tells the game to end, and checks that it ends cleanly."""
        self.game.send_signal(signal.SIGTERM)
        self.game.wait(PATIENCE)
        errors = self.said()
        check(self.game.returncode == 0, f"the game ended with {self.game.returncode}:\n{errors}")
        check("Sanitizer" not in errors and "runtime error" not in errors, errors)

    def close(self):
        if self.game and self.game.poll() is None:
            self.game.kill()
            self.game.wait()
        self.display.close()


def learn_the_menu(session, stranger=False):
    """Plays once to the settings, and returns the main menu and the settings as they look."""
    session.start(stranger)
    window = session.window()
    deadline = time.monotonic() + 2 * PATIENCE
    # The splashes come and go, each within a second and a half; the main menu is what stays.
    last, since = None, time.monotonic()
    while time.monotonic() - since < 2.5:
        check(session.game.poll() is None, "the game ended before its main menu")
        check(time.monotonic() < deadline, "the game never settles on its main menu")
        picture = session.planks(window)
        if not last or picture.differs_from(last):
            last, since = picture, time.monotonic()
        time.sleep(0.05)
    menu = last
    session.click(window, SETTINGS)
    deadline = time.monotonic() + PATIENCE
    while not session.planks(window).differs_from(menu):
        check(time.monotonic() < deadline, "the settings never open")
        time.sleep(0.05)
    time.sleep(1)  # the settings' planks drop into place
    settings = session.planks(window)
    session.click(window, SOUND)
    return window, menu, settings


def killed(build, scratch, kills="2"):
    kills = int(kills)
    session = Session(build, scratch)
    options = session.save / "Options.ini"
    try:
        # The first step of the volume writes every key of the game beside the notes.
        options.write_text("[GFX]\nFullscreen=0\n" + NOTES)
        window, menu, settings = learn_the_menu(session)
        time.sleep(0.5)
        session.end()

        template = read_ini(options)
        check(template.has_section("NOTES") and len(template["NOTES"]) == 12000,
              "the game lost the notes that it does not know")
        caught = 0
        for kill in range(kills):
            session.start()
            window = session.window()
            session.wait_for(window, menu, "the main menu")
            session.click(window, SETTINGS)
            session.wait_for(window, settings, "the settings")
            # Each save puts a new file in the old one's place, written at another moment.
            old_file = options.stat().st_mtime_ns
            stepping = subprocess.Popen(
                ["xdotool", "mousemove", *on_screen(window.geometry(), SOUND),
                 "click", "--repeat", "1000", "--delay", "45", "1"],
                env={"DISPLAY": session.display.name},
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(random.uniform(0.3, 1.5))
            session.game.send_signal(signal.SIGKILL)
            session.game.wait(PATIENCE)
            stepping.kill()
            stepping.wait()
            caught += (session.save / "Options.ini.new").exists()

            errors = session.said()
            check("cannot" not in errors and "Sanitizer" not in errors, errors)
            check(sorted(p.name for p in session.save.glob("Options.ini*"))
                  in (["Options.ini"], ["Options.ini", "Options.ini.new"]),
                  f"after kill {kill + 1} the save area holds {list(session.save.iterdir())}")
            check(options.stat().st_mtime_ns != old_file, f"before kill {kill + 1} the game never saved")
            found = read_ini(options)
            check(found.sections() == template.sections(),
                  f"after kill {kill + 1} the save has the sections {found.sections()}")
            for section in template.sections():
                stepped = {"SFX"} if section == "AUDIO" else set()
                keys = {k: v for k, v in found[section].items() if k not in stepped}
                wanted = {k: v for k, v in template[section].items() if k not in stepped}
                check(keys == wanted, f"after kill {kill + 1} section {section} differs")
            check(found["AUDIO"]["SFX"] in [str(v) for v in range(11)],
                  f"after kill {kill + 1} the sound volume is {found['AUDIO']['SFX']}")
        print(f"{kills} kills, {caught} of them in the middle of a save; the save held every time")
    finally:
        session.close()


def plays_on(session, what):
    """Starts the game on what the save area holds, and checks that it plays and ends cleanly."""
    session.start()
    session.window()
    time.sleep(PLAY_TIME)
    check(session.game.poll() is None,
          f"with {what} the game ended with {session.game.returncode}:\n{session.said()}")
    session.end()
    return session.said()


def bad_saves(build, scratch):
    good = None
    huge = b"[GAME]\nKeys=" + b"9" * (50 << 20) + b"\n"
    def contents(spoil):
        return lambda options, text: options.write_bytes(spoil(text))

    def folder(options, _):
        options.unlink()
        (options / "kept").mkdir(parents=True)

    def endless(options, _):
        options.unlink()
        options.symlink_to("/dev/zero")

    # Each with what the game says as it sets the save aside, or None where it plays on with it.
    unreadable = "Options.ini cannot be read"
    cases = [
        ("a truncated save", contents(lambda text: text[:len(text) // 2]), None),
        ("a save of binary data", contents(lambda _: random.Random(7).randbytes(4096)), unreadable),
        ("a save of 50 MB", contents(lambda _: huge), "Options.ini is too large to be a save"),
        ("a save of absurd numbers",
         contents(lambda text: text.replace(b"Keys=0", b"Keys=1e308")
                  .replace(b"SFX=10", b"SFX=-99999999999").replace(b"Level=1", b"Level=nan")
                  .replace(b"Music=10", b"Music=\"10\"x")), None),
        ("an empty save", contents(lambda _: b""), None),
        ("a save of sections with no keys", contents(lambda _: b"[GFX]\n[GAME]\n"), None),
        ("a folder where the save goes", folder, unreadable),
        ("a save that never ends", endless, unreadable),
    ]
    for number, (what, spoil, kept_aside) in enumerate(cases):
        session = Session(build, scratch / f"case-{number}")
        options = session.save / "Options.ini"
        try:
            if good is None:
                plays_on(session, "no save")
                good = options.read_bytes()
            else:
                options.write_bytes(good)
            spoil(options, good)
            before = options.read_bytes() if options.is_file() else None
            said = plays_on(session, what)
            if kept_aside:
                check(kept_aside in said, f"with {what} the game said:\n{said}")
                aside = session.save / "Options.ini.damaged-1"
                check(aside.exists() or aside.is_symlink(), f"with {what} nothing is kept aside")
                if before is not None:
                    check(aside.read_bytes() == before, f"{what} was not kept as it was")
                check("[GAME]" in options.read_text(), f"after {what} no new save was made")
            else:
                check("Sanitizer" not in said and "runtime error" not in said, said)
                check("cannot be read" not in said, f"with {what} the game said:\n{said}")
                read_ini(options)
            print(f"{what}: plays; {said.strip().splitlines()[-1]}")
        finally:
            session.close()


def read_only(build, scratch):
    # The stranger may not reach into the build, which can lie in a home of its owner's alone, so
    # the game plays from a copy beside its save.
    session = Session(build, scratch, data=scratch / "game")
    options = session.save / "Options.ini"
    try:
        plays_on(session, "no save")
        before = options.read_bytes()
        scratch.chmod(0o755)
        session.said_path.chmod(0o666)
        session.save.chmod(0o555)
        options.chmod(0o444)
        # Stepping the volume saves.
        _, _, _ = learn_the_menu(session, stranger=True)
        time.sleep(1)
        check(session.game.poll() is None, f"the game ended:\n{session.said()}")
        session.end()
        said = session.said()
        check("cannot save" in said, f"the game did not say that it cannot save:\n{said}")
        check(options.read_bytes() == before, "the save changed in a save area that cannot change")
        check(sorted(p.name for p in session.save.iterdir()) == ["Options.ini", "analytics.jsonl"]
              or sorted(p.name for p in session.save.iterdir()) == ["Options.ini"],
              f"the save area holds {list(session.save.iterdir())}")
        print([line for line in said.splitlines() if "cannot save" in line][0])
    finally:
        session.save.chmod(0o755)
        session.close()


def missing_data(build, scratch):
    # What the start and the main menu need at once: the icon, a picture of the menu, the menu's
    # tune, the planks' click, the font and the English texts; each gone, and some cut in half (half
    # a tune is only a shorter tune).
    needed = ["Sprites/spr_app_icon.png", "Sprites/spr_button_hd.png", "Music/mus_menu.ogg",
              "Sounds/snd_click.wav", "Drel.ttf", "en.ini"]
    cases = [(name, "without") for name in needed]
    cases += [(name, "with half of") for name in ["Sprites/spr_button_hd.png", "Drel.ttf",
                                                  "en.ini"]]
    for number, (name, how) in enumerate(cases):
        copy = scratch / f"case-{number}"
        session = Session(build, copy, data=copy / "game", sound=True)
        try:
            file = copy / "game" / "data" / name
            if how == "without":
                file.unlink()
            else:
                whole = file.read_bytes()
                file.unlink()
                file.write_bytes(whole[:len(whole) // 2])
            try:
                # Into the settings and a step of the volume, which clicks twice.
                learn_the_menu(session)
                time.sleep(1)
            except Failure:
                if session.game.poll() is None:
                    raise
            ended = session.game.poll() is not None
            if not ended:
                session.end()
            said = session.said()
            lines = said.splitlines()
            told = [line for line in lines if Path(name).name in line or "language file" in line]
            if ended:
                check(session.game.returncode > 0,
                      f"{how} {name} the game ended with {session.game.returncode}:\n{said}")
                check(len(lines) == 1 and lines[0].startswith("drel: "),
                      f"{how} {name} the game said:\n{said}")
            else:
                # A file cut in half may still hold all that the menu needs.
                check(told or how != "without",
                      f"{how} {name} the game said nothing of it:\n{said}")
            print(f"{how} {name}: {'fails' if ended else 'plays'}; {told[:1]}")
        finally:
            session.close()


def main(build, case, *arguments):
    build = Path(build).resolve()
    with tempfile.TemporaryDirectory(prefix="drel-") as folder:
        scratch = Path(folder)
        if case == "killed":
            killed(build, scratch, *arguments)
        elif case == "bad-saves":
            bad_saves(build, scratch)
        elif case == "read-only":
            read_only(build, scratch)
        elif case == "missing-data":
            missing_data(build, scratch)
        else:
            raise Failure("no such case: " + case)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    try:
        main(*sys.argv[1:])
    except (Failure, subprocess.SubprocessError, OSError, configparser.Error) as failure:
        sys.exit(f"{type(failure).__name__}: {failure}")
