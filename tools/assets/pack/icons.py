"""The game's icons for a phone's home screen, the browser's tab and the app list: a plate of
pani puris on the main menu's sunburst. Android cuts a maskable icon to its own shape, keeping
at least the middle circle of four fifths; an iPhone rounds the corners of its square."""

from __future__ import annotations

import os

from . import characters as c
from . import render
from . import scenery as s
from . import svg

SIDE = 512  # the drawing's own square; each file is that square scaled to its size
PLATE_W, PLATE_H = 360, 220

# file, size in pixels, corners (none: the whole square is background), the plate's scale
ICONS = (
    ("icon-192.png", 192, 104, 1.25),
    ("icon-512.png", 512, 104, 1.25),
    ("icon-maskable-512.png", 512, None, 0.9),
    ("apple-touch-icon.png", 180, None, 1.15),
    ("favicon.png", 48, 104, 1.3),
)


def body(corners, scale):
    backdrop = s.sunburst("#ffcf6b", "#ffbf4d", cx=SIDE / 2, cy=SIDE * 0.62)
    x = (SIDE - PLATE_W * scale) / 2
    y = (SIDE - PLATE_H * scale) / 2 + SIDE * 0.03
    plate = (f'<g transform="translate({x:.1f},{y:.1f}) scale({scale})">'
             f'{c.plate_of("pani", PLATE_W, PLATE_H)}</g>')
    if corners is None:
        return backdrop + plate
    edge = 8
    clip = (f'<clipPath id="corners"><rect x="{edge}" y="{edge}" width="{SIDE - 2 * edge}" '
            f'height="{SIDE - 2 * edge}" rx="{corners}"/></clipPath>')
    return (f'<defs>{clip}</defs><g clip-path="url(#corners)">{backdrop}</g>' +
            svg.rect(edge, edge, SIDE - 2 * edge, SIDE - 2 * edge, "none", r=corners, width=10) +
            plate)


def build_icons(folder, sources):
    os.makedirs(folder, exist_ok=True)
    os.makedirs(sources, exist_ok=True)
    for name, size, corners, scale in ICONS:
        source = os.path.join(sources, name[:-4] + ".svg")
        with open(source, "w", encoding="utf-8") as f:
            f.write(svg.document(size, size, body(corners, scale), (0, 0, SIDE, SIDE)))
        render.png_file(source, os.path.join(folder, name))
    return [name for name, *_ in ICONS]
