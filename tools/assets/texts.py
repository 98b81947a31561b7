"""Puts the language files and the system's fonts under the names that the game loads."""

import shutil
from functools import partial
from pathlib import Path

from catalogue import AssetError
from job import Job

FONT_FOLDER = Path("/usr/share/fonts")
LATIN_AND_CYRILLIC = "YanoneKaffeesatz-Bold.*tf"
EAST_ASIAN = "wqy-microhei.ttc"

# The first name of a row is a copy of the font; the others are links to it.
FONTS = {
    LATIN_AND_CYRILLIC: ("Drel.ttf", "br.ttf", "ru.ttf"),
    EAST_ASIAN: ("zh.ttf", "jp.ttf", "ko.ttf"),
}


def _link(target, output):
    output.symlink_to(target)


def jobs(data: Path):
    for path in sorted((data / "texts").glob("*.ini")):
        yield Job(path.name, (path,), partial(shutil.copyfile, path))
    for pattern, (name, *aliases) in FONTS.items():
        font = min(FONT_FOLDER.rglob(pattern), default=None)
        if font is None:
            raise AssetError(f"the font {pattern} is not installed; see packages.txt")
        yield Job(name, (font,), partial(shutil.copyfile, font))
        for alias in aliases:
            yield Job(alias, (), partial(_link, name), name)
