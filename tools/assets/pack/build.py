"""Writes the whole pack: pictures (with their SVG sources), particle files, sounds, the
font, the manifest the game's asset check reads, and the list of the pack's files that nothing
plays yet."""

from __future__ import annotations

import concurrent.futures
import os
import shutil

from . import catalogue_assembly, catalogue_kitchen, catalogue_screens
from . import icons
from . import particles
from . import render
from . import sounds

FONT_SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONT_LICENCE = "/usr/share/doc/fonts-dejavu-core/copyright"
FONT_NAME = "ARLRDBD_0.TTF"
MANIFEST = "manifest.tsv"  # every file the game loads
UNPLAYED = "manifest-unplayed.tsv"  # files of the pack that nothing plays yet
ICONS = "icons"  # the page's icons, which the game itself never loads


def all_pictures():
    pics = catalogue_screens.pictures() + catalogue_kitchen.pictures() + \
        catalogue_assembly.pictures()
    names = [p.name for p in pics]
    duplicates = {n for n in names if names.count(n) > 1}
    if duplicates:
        raise SystemExit(f"pictures defined twice: {sorted(duplicates)}")
    return pics


def build_pictures(assets, sources):
    os.makedirs(sources, exist_ok=True)
    pics = all_pictures()
    for pic in pics:
        with open(os.path.join(sources, pic.name[:-4] + ".svg"), "w", encoding="utf-8") as f:
            f.write(pic.svg())
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        list(pool.map(lambda pic: render.png_file(os.path.join(sources, pic.name[:-4] + ".svg"),
                                                  os.path.join(assets, pic.name)), pics))
    return [(p.name, "png", str(p.width), str(p.height), p.description) for p in pics]


def build_particles(assets):
    rows = []
    for name, what, picture, size, values in particles.EFFECTS:
        with open(os.path.join(assets, name), "w", encoding="utf-8") as f:
            f.write(particles.plist(name, picture, size, values))
        rows.append((name, "plist", "", "", what))
    return rows


def build_sounds(assets):
    """The rows of the sounds the game loads, and of those no scene plays yet."""
    rows = [((s.file, "mp3", "", "", s.what), s.played) for s in sounds.make_all(assets)]
    return [r for r, played in rows if played], [r for r, played in rows if not played]


def build_font(assets):
    shutil.copyfile(FONT_SOURCE, os.path.join(assets, FONT_NAME))
    shutil.copyfile(FONT_LICENCE, os.path.join(assets, "LICENSE-DejaVu.txt"))
    return [(FONT_NAME, "ttf", "", "", "DejaVu Sans Bold, the font of every label")]


def write_manifest(path, rows):
    rows = sorted(rows, key=lambda r: (r[1], r[0].lower()))
    with open(path, "w", encoding="utf-8") as f:
        f.write("file\tkind\twidth\theight\tdescription\n")
        for row in rows:
            f.write("\t".join(row) + "\n")


def build(repo):
    assets = os.path.join(repo, "assets")
    sources = os.path.join(repo, "tools", "assets", "svg")
    os.makedirs(assets, exist_ok=True)
    rows = build_pictures(assets, sources)
    rows += build_particles(assets)
    rows += build_font(assets)
    played, unplayed = build_sounds(assets)
    rows += played
    write_manifest(os.path.join(assets, MANIFEST), rows)
    write_manifest(os.path.join(assets, UNPLAYED), unplayed)
    icons.build_icons(os.path.join(assets, ICONS), os.path.join(sources, ICONS))
    return rows + unplayed
