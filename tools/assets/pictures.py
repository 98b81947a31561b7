"""Renders each catalogue entry from the SVG <view> that bears its name."""

import re
from functools import partial
from pathlib import Path
from xml.etree import ElementTree

import catalogue
from catalogue import AssetError
from job import Job, run

VIEW = "{http://www.w3.org/2000/svg}view"
ASPECT_TOLERANCE = 0.02


def _views(folder):
    """Maps each view's name to its file and its rectangle."""
    views = {}
    for path in sorted(folder.rglob("*.svg")):
        try:
            root = ElementTree.parse(path).getroot()
        except ElementTree.ParseError as error:
            raise AssetError(f"{path}: {error}") from error
        if root.get("viewBox") != f"0 0 {root.get('width')} {root.get('height')}":
            raise AssetError(f'{path}: the viewBox must be "0 0 <width> <height>"')
        for view in root.iter(VIEW):
            name = view.get("id")
            if name in views:
                raise AssetError(f"{path}: {name} is also in {views[name][0]}")
            views[name] = (path, tuple(float(n) for n in view.get("viewBox").split()))
    return views


def _with_references(path):
    """The file and every other drawing that it borrows from."""
    names = sorted(set(re.findall(r'href="([^"#]+\.svg)#', path.read_text(encoding="utf-8"))))
    return (path, *(source for name in names for source in _with_references(path.parent / name)))


def _render(entry, view, output):
    if view is None:
        raise AssetError(f'no drawing has a <view id="{entry.name}">')
    source, (left, top, width, height) = view
    if abs(width / entry.frames / height / entry.aspect - 1) > ASPECT_TOLERANCE:
        raise AssetError(
            f"{source}: the view would look squashed; {entry.frames} frame(s) "
            f"{height:g} high should be {height * entry.aspect * entry.frames:g} wide"
        )
    across, down = entry.frame_pixels[0] * entry.frames, entry.frame_pixels[1]
    x_zoom, y_zoom = across / width, down / height
    run(
        "rsvg-convert",
        f"--x-zoom={x_zoom}",
        f"--y-zoom={y_zoom}",
        f"--page-width={across}",
        f"--page-height={down}",
        f"--left={-left * x_zoom:f}",
        f"--top={-top * y_zoom:f}",
        f"--output={output}",
        source,
    )


def jobs(data: Path):
    views = _views(data / "pictures")
    for entry in catalogue.read(data):
        view = views.get(entry.name)
        sources = (__file__, *(_with_references(view[0]) if view else ()))
        yield Job(entry.file, sources, partial(_render, entry, view), repr(entry))
