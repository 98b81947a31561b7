#!/usr/bin/env python3
"""Writes the C++ constants that name the game's sprites, pictures, sounds and music."""

import sys
from pathlib import Path

import catalogue
from catalogue import AssetError

NOTICE = "// Written by tools/assets/declare.py from the sources under data/.\n"


def _braces(*values):
    return "{" + ", ".join(str(value) for value in values) + "}"


def _sprite(entry):
    def unscaled(values):
        return _braces(*(value / entry.scale[i % 2] for i, value in enumerate(values)))

    return entry.identifier, _braces(
        f'"{entry.name}"',
        f'"{entry.file}"',
        entry.frames,
        *map(unscaled, (entry.size, entry.origin, entry.mask)),
        _braces(*entry.scale),
        "true" if entry.layer == "screen" else "false",
    )


def _recordings(folder, pattern):
    names = sorted(path.stem for path in folder.iterdir() if path.suffix in (".abc", ".sox"))
    return [(name, _braces(f'"{name}"', f'"{pattern.format(name)}"')) for name in names]


def _write_if_changed(path, lines):
    """An untouched header spares a rebuild of the whole game when only a size has changed."""
    text = NOTICE + "\n".join(lines) + "\n"
    if not path.exists() or path.read_text() != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


def declare(data, folder):
    kinds = (
        ("Sprite", "allSprites", [_sprite(entry) for entry in catalogue.read(data)]),
        ("Sound", "allSounds", _recordings(data / "sounds", "Sounds/{}.wav")),
        ("Music", "allMusic", _recordings(data / "music", "Music/{}.ogg")),
    )
    header = ["#pragma once", "#include <span>", '#include "runtime/media.h"', "namespace drel {"]
    source = ['#include "framework/assets.h"', "namespace drel {"]
    for kind, listing, constants in kinds:
        header += [f"extern const {kind} {name};" for name, _ in sorted(constants)]
        header.append(f"std::span<const {kind}* const> {listing}();")
        source += [f"constinit const {kind} {name}{value};" for name, value in constants]
        addresses = _braces(*(f"&{name}" for name, _ in constants))
        source.append(f"std::span<const {kind}* const> {listing}() {{")
        source.append(f"  static constexpr const {kind}* all[]{addresses};\n  return all;\n}}")
    _write_if_changed(folder / "assets.h", header + ["}"])
    _write_if_changed(folder / "assets.cpp", source + ["}"])


if __name__ == "__main__":
    try:
        declare(Path(sys.argv[1]), Path(sys.argv[2]))
    except AssetError as error:
        sys.exit(str(error))
