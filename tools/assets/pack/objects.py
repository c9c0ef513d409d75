"""Kitchen things that stand alone: bags, shaker, bottle, tools, stove, board and streams."""

from __future__ import annotations

from . import palette as p
from . import svg


def bag(w, h, colour, dark, label, open_top=False, spill=None):
    body = (f"M {w * 0.14:.1f} {h * 0.22:.1f} L {w * 0.86:.1f} {h * 0.22:.1f} "
            f"L {w * 0.94:.1f} {h - 10:.1f} Q {w / 2:.1f} {h:.1f} {w * 0.06:.1f} {h - 10:.1f} Z")
    parts = [svg.path(body, colour)]
    if open_top:
        parts.append(svg.ellipse(w / 2, h * 0.22, w * 0.36, h * 0.06, "#fffdf6"))
        if spill:
            parts.append(svg.ellipse(w / 2, h * 0.2, w * 0.28, h * 0.04, spill, stroke=None))
    else:
        parts.append(svg.path(f"M {w * 0.14:.1f} {h * 0.22:.1f} L {w * 0.22:.1f} {h * 0.06:.1f} "
                              f"L {w * 0.78:.1f} {h * 0.06:.1f} L {w * 0.86:.1f} {h * 0.22:.1f} Z",
                              dark))
        parts.append(svg.line(w * 0.26, h * 0.12, w * 0.74, h * 0.12, stroke=p.WHITE, width=3,
                              extra='opacity="0.6"'))
    # The word stays well inside its white label.
    parts += [svg.rect(w * 0.17, h * 0.42, w * 0.66, h * 0.3, p.WHITE, r=12, width=3),
              svg.text(w / 2, h * 0.62, label, int(w * 0.15), fill=dark, stroke=p.WHITE,
                       width=2),
              svg.shine(w * 0.26, h * 0.34, w * 0.06, h * 0.08, 0.4)]
    return "".join(parts)


def shaker(w, h):
    return (svg.rect(w * 0.12, h * 0.3, w * 0.76, h * 0.66, p.WHITE, r=16) +
            svg.rect(w * 0.12, h * 0.5, w * 0.76, h * 0.2, p.BLUE, stroke=None) +
            svg.text(w / 2, h * 0.655, "SALT", int(w * 0.2), fill=p.WHITE, stroke=p.BLUE_DARK,
                     width=2) +
            svg.rect(w * 0.12, h * 0.3, w * 0.76, h * 0.66, "none", r=16) +
            svg.path(f"M {w * 0.12:.1f} {h * 0.32:.1f} Q {w * 0.12:.1f} {h * 0.1:.1f} "
                     f"{w / 2:.1f} {h * 0.08:.1f} Q {w * 0.88:.1f} {h * 0.1:.1f} "
                     f"{w * 0.88:.1f} {h * 0.32:.1f} Z", p.STEEL) +
            "".join(svg.circle(w / 2 + dx, h * 0.17 + dy, 3, svg.INK, stroke=None)
                    for dx, dy in ((-10, 4), (0, -2), (10, 4), (0, 10))) +
            svg.shine(w * 0.3, h * 0.42, w * 0.07, h * 0.06, 0.5))


def bottle(w, h, cap=True):
    body = (f"M {w * 0.38:.1f} {h * 0.1:.1f} L {w * 0.62:.1f} {h * 0.1:.1f} L {w * 0.62:.1f} "
            f"{h * 0.26:.1f} C {w * 0.95:.1f} {h * 0.34:.1f} {w * 0.92:.1f} {h * 0.4:.1f} "
            f"{w * 0.92:.1f} {h * 0.5:.1f} L {w * 0.92:.1f} {h - 10:.1f} Q {w / 2:.1f} {h:.1f} "
            f"{w * 0.08:.1f} {h - 10:.1f} L {w * 0.08:.1f} {h * 0.5:.1f} C {w * 0.08:.1f} "
            f"{h * 0.4:.1f} {w * 0.05:.1f} {h * 0.34:.1f} {w * 0.38:.1f} {h * 0.26:.1f} Z")
    parts = [svg.path(body, "#ffe89a", extra='fill-opacity="0.95"'),
             svg.rect(w * 0.1, h * 0.58, w * 0.8, h * 0.38, p.OIL, r=8, stroke=None),
             svg.path(body, "none"),
             svg.rect(w * 0.16, h * 0.52, w * 0.68, h * 0.22, p.RED, r=10, width=3),
             svg.text(w / 2, h * 0.66, "OIL", int(w * 0.26), width=3),
             svg.shine(w * 0.24, h * 0.8, w * 0.05, h * 0.1, 0.5)]
    if cap:
        parts.append(svg.rect(w * 0.34, h * 0.02, w * 0.32, h * 0.1, p.GREEN, r=5))
    return "".join(parts)


def held_tool(w, h, turn, parts):
    """A tool drawn upright round the point the game holds it by, the picture's middle, with
    its working end down, then turned `turn` degrees clockwise in its picture."""
    return svg.group(parts, f"translate({w / 2:.1f},{h / 2:.1f}) rotate({turn:.1f})")


# The game turns the mixing spoon 50 degrees anticlockwise when it is taken and stirs with it
# round a loop whose highest point is 150 design units above the dough bowl's opening. Drawn
# turned 50 degrees the other way, the spoon stands upright while it stirs, its bowl
# MIX_SPOON_REACH below the finger: at the top of the loop just under the bowl's far rim, at
# the bottom behind its front wall, in the dough throughout.
MIX_SPOON_TURN = 50
MIX_SPOON_REACH = 142


def wooden_spoon(w, h, coated=False):
    reach = MIX_SPOON_REACH
    parts = [svg.rect(-9, -128, 18, 128 + reach - 30, p.WOOD_LIGHT, r=9),
             svg.ellipse(0, reach, 28, 40, p.WOOD_LIGHT),
             svg.ellipse(0, reach - 2, 18, 29, p.WOOD, stroke=None, extra='opacity="0.6"')]
    if coated:
        parts.append(svg.path(f"M -26 {reach + 6} Q 0 {reach - 14} 26 {reach + 6} "
                              f"Q 0 {reach + 52} -26 {reach + 6} Z", p.DOUGH, width=3))
    parts.append(svg.shine(-9, reach - 14, 6, 10, 0.5))
    return held_tool(w, h, MIX_SPOON_TURN, parts)


# The masher is turned 60 degrees anticlockwise when taken and stirs the big bowl round a loop
# whose middle lies 17 design units right of the bowl's and whose highest point is 147 above
# its opening. It is drawn over the bowl's front, so its plate must stay over the opening all
# the way round: drawn turned so that it then leans 14.5 degrees to the right, its plate
# MASHER_REACH along it (97 below the finger and 25 left), it does.
MASHER_TURN = 74.4
MASHER_REACH = 100


def masher(w, h, coated=False):
    reach = MASHER_REACH
    plate = (f"M -28 {reach - 5} Q 0 {reach - 8} 28 {reach - 5} L 28 {reach + 3} "
             f"Q 0 {reach} -28 {reach + 3} Z")
    parts = [svg.rect(-10, -125, 20, 110, p.RED, r=10),
             svg.rect(-5, -15, 10, reach - 2, p.STEEL),
             svg.path(plate, p.STEEL)]
    if coated:
        parts.append(svg.ellipse(0, reach + 3, 22, 4, p.MASALA, width=2))
    return held_tool(w, h, MASHER_TURN, parts)


def rolling_board(w, h):
    return (svg.ellipse(w / 2, h / 2 + 8, w / 2 - 6, h / 2 - 12, p.WOOD_DARK) +
            svg.ellipse(w / 2, h / 2, w / 2 - 6, h / 2 - 14, p.WOOD_LIGHT) +
            "".join(svg.path(f"M {x} {y} q 50 -10 100 0", stroke=p.WOOD, width=3)
                    for x, y in ((90, 90), (200, 150), (120, 190), (250, 110))) +
            svg.shine(w * 0.3, h * 0.3, w * 0.1, h * 0.06, 0.35))


def rolling_pin(w, h, phase):
    mid = (svg.rect(w * 0.16, h * 0.15, w * 0.68, h * 0.7, p.WOOD_LIGHT, r=h * 0.3) +
           "".join(svg.line(x, h * 0.2, x, h * 0.8, stroke=p.WOOD, width=4)
                   for x in [w * 0.22 + (i * 40 + phase * 20) for i in range(0, 13)]
                   if x < w * 0.82) +
           svg.rect(w * 0.16, h * 0.15, w * 0.68, h * 0.7, "none", r=h * 0.3) +
           svg.rect(w * 0.2, h * 0.24, w * 0.6, h * 0.12, p.WHITE, r=5, stroke=None,
                    extra='opacity="0.35"'))
    ends = "".join(svg.rect(x, h * 0.3, w * 0.16, h * 0.4, p.WOOD_DARK, r=h * 0.18)
                   for x in (4, w * 0.84 - 4))
    return ends + mid


def stream(w, h, colour, dark, phase, start_x=None, top_empty=0.0):
    """A falling liquid: from the top (or below an empty part) down to the bottom edge."""
    sx = w / 2 if start_x is None else start_x
    top = h * top_empty
    d = (f"M {sx - 10:.1f} {top:.1f} C {sx - 12:.1f} {top + (h - top) * 0.4:.1f} "
         f"{w / 2 - 14:.1f} {top + (h - top) * 0.6:.1f} {w / 2 - 12:.1f} {h:.1f} "
         f"L {w / 2 + 12:.1f} {h:.1f} C {w / 2 + 14:.1f} {top + (h - top) * 0.6:.1f} "
         f"{sx + 12:.1f} {top + (h - top) * 0.4:.1f} {sx + 10:.1f} {top:.1f} Z")
    def along(f):  # the stream's middle at a share f of its fall
        return sx + (w / 2 - sx) * (3 * f * f - 2 * f * f * f)

    drops = "".join(svg.ellipse(along((f + phase / 3) % 1.0) + dx,
                                top + (h - top) * ((f + phase / 3) % 1.0), 4, 6,
                                p.WHITE, stroke=None, extra='opacity="0.7"')
                    for dx, f in ((-4, 0.2), (3, 0.55), (-2, 0.85)))
    return svg.path(d, colour, stroke=dark, width=3) + drops


def poured_stream(w, h, colour, dark, phase, mouth):
    """A liquid poured from a tipped bottle: it leaves the mouth (x, y, from the top left) going
    left, as the mouth faces, and bends down to fall to the middle of the bottom edge."""
    mx, my = mouth
    curve = ((mx, my), (mx - 34, my), (w / 2, my + 36), (w / 2, h))

    def along(t):
        return tuple(sum(c * k for c, k in zip(axis, ((1 - t) ** 3, 3 * t * (1 - t) ** 2,
                                                       3 * t * t * (1 - t), t ** 3)))
                     for axis in zip(*curve))

    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = curve
    d = f"M {x0:.1f} {y0:.1f} C {x1:.1f} {y1:.1f} {x2:.1f} {y2:.1f} {x3:.1f} {y3 + 4:.1f}"
    drops = "".join(svg.ellipse(*along((t + phase / 3) % 1.0), 3.5, 5, p.WHITE, stroke=None,
                                extra='opacity="0.7"')
                    for t in (0.2, 0.55, 0.85))
    return svg.path(d, stroke=dark, width=20) + svg.path(d, stroke=colour, width=14) + drops


# The burner's middle in the stove picture. The game stands the pan's bottom on the grate
# (at about y 76 here) and the flame picture's foot on the burner just below it.
BURNER = (258, 98)


def stove(w=520, h=270):
    bx, by = BURNER
    prongs = "".join(svg.line(bx + dx * 1.25, by + 12, bx + dx, 76, stroke="#22252d", width=7)
                     for dx in (-78, 0, 78))
    return (svg.rect(10, 46, w - 20, h - 56, "#e9eef4", r=22) +
            svg.rect(10, 46, w - 20, 84, "#b8c2cf", r=22) +
            svg.rect(30, 140, w - 60, h - 152, "#f6f8fb", r=14, stroke="#b8c2cf", width=3) +
            svg.ellipse(bx, by + 2, 116, 22, "#3a3f4b") +
            svg.ellipse(bx, by - 1, 74, 12, "#5b6170", stroke=None) +
            prongs +
            svg.rect(30, h - 16, 60, 14, "#8f9aa8", r=5) +
            svg.rect(w - 90, h - 16, 60, 14, "#8f9aa8", r=5))


def flame(w, h, frame, foot=44, middle=104):
    """Tongues of fire standing on a line `foot` down the picture, round the burner's middle;
    below the line the picture stays empty, so the flames rise from the burner, lick the pan's
    bottom and never cover the stove's front."""
    tongues = []
    for i in range(-3, 4):
        x = middle + i * 22
        tall = (30, 20, 26, 17, 28, 22, 18)[(i + 3 + 3 * frame) % 7]
        lean = 4 if (i + frame) % 2 else -4
        d = (f"M {x - 12} {foot} Q {x - 14} {foot - tall * 0.5:.1f} {x + lean} "
             f"{foot - tall:.1f} Q {x + 14} {foot - tall * 0.5:.1f} {x + 12} {foot} Z")
        tongues.append(svg.path(d, p.ORANGE, width=3) +
                       svg.path(f"M {x - 6} {foot - 2} Q {x - 6} {foot - tall * 0.35:.1f} {x} "
                                f"{foot - tall * 0.65:.1f} Q {x + 6} {foot - tall * 0.35:.1f} "
                                f"{x + 6} {foot - 2} Z", p.YELLOW, stroke=None))
    glow = svg.ellipse(middle, foot - 1, 84, 6, p.YELLOW, stroke=None, extra='opacity="0.7"')
    return glow + "".join(tongues)


def knob_face(size, on):
    """The stove knob up close, drawn for a 300 px picture and scaled to `size`."""
    c = 150
    marks = "".join(svg.line(c, 14, c, 32, stroke=svg.INK, width=5,
                             extra=f'transform="rotate({a} {c} {c})"') for a in (-60, 0, 60))
    pointer = svg.group([svg.rect(c - 22, c - 118, 44, 236, "#f2f4f7", r=22),
                         svg.rect(c - 7, c - 112, 14, 60, p.RED if on else p.STEEL_DARK, r=7,
                                  stroke=None)], f"rotate({60 if on else 0} {c} {c})")
    face = (svg.circle(c, c, c - 4, "#3a3f4b") + marks + svg.circle(c, c, c - 40, "#d6dde6") +
            pointer + svg.shine(c - 60, c - 70, 26, 14, 0.4) +
            (svg.path(f"M {c + 88} {c - 100} q -16 24 0 36 q 16 -12 0 -36 Z", p.ORANGE, width=3)
             if on else ""))
    return svg.group([face], f"scale({size / 300:.4f})")


def knob_panel(w, h, on):
    c = h / 2
    return (svg.rect(4, 4, w - 8, h - 8, "#d6dde6", r=16) +
            svg.circle(w / 2, c, c - 10, "#3a3f4b") +
            svg.group([svg.rect(w / 2 - 6, 12, 12, c - 10, "#f2f4f7", r=5, width=2)],
                      f"rotate({60 if on else 0} {w / 2} {c})") +
            svg.circle(34, c, 10, p.ORANGE if on else "#8f9aa8") +
            svg.circle(w - 34, c, 10, p.GREEN if on else "#8f9aa8"))
