"""Reads data/catalogue.txt, the one table of the game's sprites and pictures."""

from dataclasses import dataclass
from pathlib import Path

# 2048 x 1536 room units fill 1920 x 1080 pixels.
PIXELS_PER_UNIT = {"room": (1920 / 2048, 1080 / 1536), "screen": (1.0, 1.0)}


class AssetError(Exception):
    """A fault in a source file, worded for the person who has to mend it."""


@dataclass(frozen=True)
class Entry:
    name: str
    layer: str
    frames: int
    size: tuple
    origin: tuple
    mask: tuple
    scale: tuple
    detail: float

    @property
    def is_sprite(self):
        return self.name.startswith("spr")

    @property
    def identifier(self):
        return self.name if self.is_sprite else f"pic_{self.name}"

    @property
    def file(self):
        return f"{'Sprites' if self.is_sprite else 'Backgrounds'}/{self.name}.png"

    @property
    def frame_pixels(self):
        density = PIXELS_PER_UNIT[self.layer]
        return tuple(max(1, round(s * d * self.detail)) for s, d in zip(self.size, density))

    @property
    def aspect(self):
        """Width over height of one frame as the player sees it."""
        across, down = PIXELS_PER_UNIT[self.layer]
        return self.size[0] * across / (self.size[1] * down)


def _numbers(text, separator, count):
    values = tuple(float(part) for part in text.split(separator))
    if len(values) != count:
        raise ValueError(f"'{text}' should hold {count} numbers")
    return values


def _entry(layer, name, frames, size, origin, mask, scale, detail="1"):
    width, height = _numbers(size, "x", 2)
    x, y = _numbers(origin, ",", 2)
    box = (-x, -y, width - x, height - y) if mask == "-" else _numbers(mask, ",", 4)
    scales = _numbers(scale, "x", 2) if "x" in scale else (float(scale),) * 2
    return Entry(name, layer, int(frames), (width, height), (x, y), box, scales, float(detail))


def read(data: Path):
    path = data / "catalogue.txt"
    entries, layer = [], "room"
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        words = line.partition("#")[0].split()
        if len(words) == 1 and words[0].strip("[]") in PIXELS_PER_UNIT:
            layer = words[0].strip("[]")
        elif words:
            try:
                entries.append(_entry(layer, *words))
            except (TypeError, ValueError) as error:
                raise AssetError(f"{path}:{number}: {error}") from error
    return entries
