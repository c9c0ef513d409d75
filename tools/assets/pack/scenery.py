"""Backgrounds, boards and the other large pictures of the screens."""

from __future__ import annotations

import math

from . import palette as p
from . import svg

W, H = 1136, 640


def kitchen_wall():
    tiles = []
    for row in range(0, 9):
        for col in range(0, 20):
            x, y = col * 60 - (30 if row % 2 else 0), row * 60
            tiles.append(svg.rect(x + 2, y + 2, 56, 56, p.WALL_TILE if (row + col) % 3 else p.WALL,
                                  r=8, stroke="#f2c27e", width=2))
    window = (svg.rect(790, 40, 250, 190, "#bfe9ff", r=16, width=6) +
              svg.circle(980, 90, 28, p.YELLOW, stroke=None) +
              svg.ellipse(860, 110, 50, 18, p.WHITE, stroke=None) +
              svg.ellipse(900, 100, 36, 16, p.WHITE, stroke=None) +
              svg.line(915, 40, 915, 230, width=6) + svg.line(790, 135, 1040, 135, width=6) +
              svg.rect(780, 222, 270, 20, p.WOOD, r=6))
    shelf = (svg.rect(90, 150, 360, 18, p.WOOD, r=6) +
             "".join(svg.ellipse(x, 128, 26, 24, c) + svg.rect(x - 16, 98, 32, 10, p.WOOD_DARK, r=3)
                     for x, c in ((140, p.RED), (210, p.YELLOW), (280, p.GREEN), (350, p.ORANGE))) +
             svg.circle(420, 122, 24, p.STEEL))
    bunting = "".join(svg.poly([(x, 12), (x + 44, 12), (x + 22, 52)],
                               (p.PINK, p.YELLOW, p.TEAL, p.ORANGE)[i % 4], width=3)
                      for i, x in enumerate(range(0, W, 52)))
    return (svg.rect(0, 0, W, H, p.WALL, stroke=None) + "".join(tiles) + window + shelf +
            svg.path(f"M 0 10 Q {W / 2} 34 {W} 10", stroke=svg.INK, width=3) + bunting)


def sunburst(colour_a, colour_b, cx=W / 2, cy=H * 0.62):
    rays = []
    for i in range(24):
        a0, a1 = math.radians(i * 15), math.radians(i * 15 + 7.5)
        rays.append(svg.poly([(cx, cy), (cx + 1400 * math.cos(a0), cy + 1400 * math.sin(a0)),
                              (cx + 1400 * math.cos(a1), cy + 1400 * math.sin(a1))], colour_b,
                             stroke=None))
    return svg.rect(0, 0, W, H, colour_a, stroke=None) + "".join(rays)


def menu_backdrop():
    dots = "".join(svg.circle(x, y, r, p.WHITE, stroke=None, extra='opacity="0.35"')
                   for x, y, r in ((90, 90, 30), (1040, 120, 40), (180, 420, 22), (960, 460, 26),
                                   (560, 60, 18), (330, 200, 14), (800, 260, 16)))
    return sunburst("#ffcf6b", "#ffbf4d") + dots


def loading_backdrop():
    return sunburst("#8fe0d2", "#74d3c3", cy=H / 2) + "".join(
        svg.circle(x, y, 10, p.WHITE, stroke=None, extra='opacity="0.5"')
        for x in range(40, W, 120) for y in (40, 600))


def dim():
    # See-through on its own: the stove's knob shows it fully opaque over the kitchen, the
    # pop-ups at part opacity.
    return svg.rect(0, 0, W, H, "#1c1030", stroke=None, extra='fill-opacity="0.62"')


# The work top is wider and deeper than the design screen: the kitchens stretch it across
# the window, but the main menu scales it evenly, so on a wide or a tall window it must still
# reach both sides and the bottom. Its edge stays COUNTER_TOP below the picture's top.
COUNTER_W, COUNTER_H, COUNTER_TOP = 1600, 612, 100


def counter(w=COUNTER_W, h=COUNTER_H, top=COUNTER_TOP):
    planks = "".join(svg.line(0, y, w, y, stroke=p.WOOD_DARK, width=3, extra='opacity="0.6"')
                     for y in range(top + 110, h, 70))
    grain = "".join(svg.path(f"M {x} {y} q 40 -8 80 0", stroke=p.WOOD_LIGHT, width=3)
                    for x, y in ((352, 250), (652, 330), (992, 270), (1212, 400), (492, 430),
                                 (872, 460), (82, 300), (1452, 330), (140, 520), (1380, 540),
                                 (720, 560), (1000, 585)))
    return (svg.rect(0, top + 30, w, h - top - 30, p.WOOD, stroke=None) + planks + grain +
            svg.rect(-10, top + 8, w + 20, 44, p.WOOD_LIGHT, r=10, width=5) +
            svg.rect(-10, top + 40, w + 20, 10, p.WOOD_DARK, stroke=None, extra='opacity="0.5"'))


def task_board(w=458, h=292):
    # The dashed frame is centred on the picture's middle, where the game puts the text; the
    # board's shadow below takes the room that leaves under the frame.
    return (svg.rect(6, 16, w - 12, h - 20, p.PURPLE_DARK, r=36) +
            svg.rect(6, 6, w - 12, h - 20, p.PURPLE, r=36) +
            svg.rect(26, 30, w - 52, h - 60, "#7b4cc4", r=24, stroke=p.WHITE, width=4,
                     extra='stroke-dasharray="14 10" stroke-opacity="0.6"') +
            "".join(svg.poly(svg.star_points(x, y, 20, 9), p.YELLOW, width=3)
                    for x, y in ((38, 40), (w - 38, 40), (38, h - 46), (w - 38, h - 46))))


def timer(w=130, h=60):
    # The screen is centred on the picture's middle, where the game puts the digits, and takes
    # most of the clock so that they fit it.
    return (svg.rect(2, 6, w - 4, h - 8, "#2b2f3a", r=16) +
            svg.rect(2, 2, w - 4, h - 6, "#3d4352", r=16) +
            svg.rect(8, 9, w - 16, h - 18, "#1e2530", r=10, stroke=p.ORANGE, width=3))


def hint_hand(w=110, h=130):
    # A pointing hand, fingertip at the top-left corner region, where it shows the way.
    palm = (f"M 40 40 C 40 22 62 22 62 40 L 62 62 C 66 56 84 58 84 70 C 90 66 104 70 102 84 "
            f"C 106 86 108 96 106 104 C 104 122 90 128 74 128 L 56 128 C 40 128 30 118 26 104 "
            f"L 14 80 C 10 70 24 64 32 72 L 40 84 Z")
    return (svg.path(palm, "#ffd7b0", width=5) +
            svg.path("M 62 62 L 62 84 M 84 70 L 84 88", stroke="#d9a47a", width=3) +
            svg.rect(34, 118, 76, 14, p.TEAL, r=5, width=3) +
            svg.shine(48, 36, 5, 10, 0.6))
