"""Containers drawn as templates: each returns its layers in one shared space, so a back
layer, whatever lies in it and its front layer line up when the game stacks them."""

from __future__ import annotations

from dataclasses import dataclass

from . import palette as p
from . import svg


@dataclass(frozen=True)
class Bowl:
    """A bowl seen from the front and a little above, in SVG space (y down)."""
    cx: float
    oy: float  # centre of the opening
    rx: float
    ry: float
    by: float  # bottom
    brx: float  # half width of the bottom
    colour: str
    dark: str
    inside: str

    def _body(self):
        h = self.by - self.oy
        return (f"M {self.cx - self.rx:.1f} {self.oy:.1f} "
                f"C {self.cx - self.rx:.1f} {self.oy + 0.75 * h:.1f} "
                f"{self.cx - self.brx - 25:.1f} {self.by:.1f} {self.cx - self.brx:.1f} {self.by:.1f} "
                f"L {self.cx + self.brx:.1f} {self.by:.1f} "
                f"C {self.cx + self.brx + 25:.1f} {self.by:.1f} "
                f"{self.cx + self.rx:.1f} {self.oy + 0.75 * h:.1f} {self.cx + self.rx:.1f} {self.oy:.1f} ")

    def back(self):
        top = f"A {self.rx:.1f} {self.ry:.1f} 0 0 0 {self.cx - self.rx:.1f} {self.oy:.1f} Z"
        return "".join([
            svg.path(self._body() + top, self.colour),
            svg.ellipse(self.cx, self.oy, self.rx - 6, self.ry - 5, self.inside, width=3),
            svg.ellipse(self.cx, self.oy + self.ry * 0.25, self.rx * 0.8, self.ry * 0.55,
                        self.dark, stroke=None, extra='opacity="0.25"'),
        ])

    def front_path(self):
        return self._body() + (f"A {self.rx:.1f} {self.ry:.1f} 0 0 1 "
                               f"{self.cx - self.rx:.1f} {self.oy:.1f} Z")

    def front_rim_path(self):
        """The near half of the rim, between the opening and the outer edge, which hides what
        dips behind the front wall as the wall itself does."""
        irx, iry = self.rx - 6, self.ry - 5
        return (f"M {self.cx - self.rx:.1f} {self.oy:.1f} "
                f"A {self.rx:.1f} {self.ry:.1f} 0 0 0 {self.cx + self.rx:.1f} {self.oy:.1f} "
                f"L {self.cx + irx:.1f} {self.oy:.1f} "
                f"A {irx:.1f} {iry:.1f} 0 0 1 {self.cx - irx:.1f} {self.oy:.1f} Z")

    def front(self, band=None, rim=False):
        """The front wall; with `rim`, the near half of the rim too, for a bowl that a tool
        dips into behind its front."""
        h = self.by - self.oy
        parts = [svg.path(self.front_path(), self.colour)]
        if rim:
            parts.append(svg.path(self.front_rim_path(), self.colour, width=3))
        if band:
            parts.append(svg.path(
                f"M {self.cx - self.rx * 0.93:.1f} {self.oy + 0.35 * h:.1f} "
                f"Q {self.cx:.1f} {self.oy + 0.35 * h + self.ry * 1.3:.1f} "
                f"{self.cx + self.rx * 0.93:.1f} {self.oy + 0.35 * h:.1f}",
                stroke=band, width=max(6.0, h * 0.09)))
        parts += [
            svg.path(f"M {self.cx - self.rx:.1f} {self.oy:.1f} A {self.rx:.1f} {self.ry:.1f} 0 0 0 "
                     f"{self.cx + self.rx:.1f} {self.oy:.1f}", stroke=p.WHITE, width=3,
                     extra='opacity="0.6"'),
            svg.path(self.front_path(), stroke=svg.INK, width=svg.STROKE),
            svg.shine(self.cx - self.rx * 0.45, self.oy + h * 0.45, self.rx * 0.16, h * 0.18),
            svg.ellipse(self.cx, self.by, self.brx * 0.9, 6, self.dark, width=3),
        ]
        return "".join(parts)

    def whole(self, band=None):
        return self.back() + self.front(band)

    def clip_above_front(self, ident):
        """A clip that keeps what shows above the front wall (for contents drawn on top)."""
        d = (f"M 0 0 L {2 * self.cx + 400:.1f} 0 L {2 * self.cx + 400:.1f} {self.oy:.1f} "
             f"L {self.cx + self.rx:.1f} {self.oy:.1f} "
             f"A {self.rx:.1f} {self.ry:.1f} 0 0 1 {self.cx - self.rx:.1f} {self.oy:.1f} "
             f"L -400 {self.oy:.1f} Z")
        return f'<clipPath id="{ident}"><path d="{d}"/></clipPath>'


MIX_BOWL = Bowl(190, 125, 178, 62, 270, 92, p.STEEL, p.STEEL_DARK, "#b8c4d2")
# Seen a little more from above than the others: the masher, drawn over the bowl's front, stirs
# round a loop nearly as tall as the opening.
BIG_BOWL = Bowl(190, 125, 178, 72, 264, 96, p.BLUE, p.BLUE_DARK, "#d9f0fb")
SMALL_BOWL = Bowl(115, 80, 110, 30, 146, 56, p.CLAY, p.CLAY_DARK, "#ffd9b8")
CHUTNEY_BOWL = Bowl(115, 60, 108, 28, 126, 56, p.WHITE, "#c9d6e6", "#eef4fb")
WATER_BOWL = Bowl(115, 72, 108, 30, 156, 58, p.STEEL, p.STEEL_DARK, "#b8c4d2")
SEV_BOWL = Bowl(170, 74, 160, 36, 146, 92, p.YELLOW, p.ORANGE, "#fff0b8")
CUP = Bowl(75, 30, 58, 16, 166, 44, p.STEEL, p.STEEL_DARK, "#b8c4d2")
KADAI = Bowl(220, 92, 172, 66, 208, 92, "#5e6472", "#3e434e", "#41464f")
# Wide and deep enough to hold the three fried puris at the places the game lays them in it.
LADLE = Bowl(172, 142, 124, 62, 214, 70, p.STEEL, p.STEEL_DARK, "#8d9aab")
# Where the game holds the ladle (its anchor, near the top right corner): the grip's middle.
LADLE_GRIP = (360, 30)


def kadai_handles():
    return "".join(
        svg.path(f"M {x0:.1f} 110 Q {xh:.1f} 100 {x0:.1f} 150", stroke="#3e434e", width=14) +
        svg.path(f"M {x0:.1f} 110 Q {xh:.1f} 100 {x0:.1f} 150", stroke="#6e7482", width=6)
        for x0, xh in ((52, 20), (388, 420)))


def ladle_handle():
    """A steel rod from the scoop's rim to a red grip round the point the game holds."""
    gx, gy = LADLE_GRIP
    start = (LADLE.cx + LADLE.rx - 8, LADLE.oy - 22)
    rod = f"M {start[0]:.1f} {start[1]:.1f} L {gx - 20:.1f} {gy + 17:.1f}"
    grip = f"M {gx - 18:.1f} {gy + 15:.1f} L {gx + 16:.1f} {gy - 13:.1f}"
    return (svg.path(rod, stroke=svg.INK, width=18) + svg.path(rod, stroke=p.STEEL, width=10) +
            svg.path(grip, stroke=svg.INK, width=28) + svg.path(grip, stroke=p.RED, width=20) +
            svg.line(gx - 10, gy + 2, gx + 6, gy - 11, stroke=p.WHITE, width=4,
                     extra='opacity="0.45"') +
            svg.circle(gx + 14, gy - 11, 4, svg.INK, stroke=None))


def ladle_mesh():
    holes = []
    for row in range(-2, 3):
        for col in range(-4, 5):
            x = LADLE.cx + col * 24 + (row % 2) * 12
            y = LADLE.oy + row * 17
            if ((x - LADLE.cx) / (LADLE.rx - 16)) ** 2 + ((y - LADLE.oy) / (LADLE.ry - 12)) ** 2 < 1:
                holes.append(svg.circle(x, y, 5, "#5d6878", stroke=None))
    return "".join(holes)


# The serving spoon's bowl, in its picture (y down). The game holds the spoon by its bottom left
# corner, brings that corner to a point just above the puri it fills and tips the spoon there,
# 30 degrees anticlockwise round the corner: with its bowl in that corner the spoon pours over
# the puri, not a hand's width up and to the right of it.
SPOON_BOWL = (40, 56)
SPOON_BOWL_RADII = (38, 22)


def spoon_body():
    """The serving spoon: a round bowl in the bottom left corner, the handle rising to the
    top right."""
    (cx, cy), (rx, ry) = SPOON_BOWL, SPOON_BOWL_RADII
    handle = f"M {cx + rx - 6} {cy - 6} L 292 18"
    return (svg.path(handle, stroke=svg.INK, width=20) +
            svg.path(handle, stroke=p.STEEL, width=12) +
            svg.ellipse(cx, cy, rx, ry, p.STEEL) +
            svg.ellipse(cx, cy - 2, rx - 8, ry - 6, "#aebbcb", width=2.5) +
            svg.shine(cx - 14, cy + 9, 10, 4))
