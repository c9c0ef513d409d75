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


def wooden_spoon(w, h, coated=False):
    parts = [svg.rect(w / 2 - 9, 10, 18, h * 0.62, p.WOOD_LIGHT, r=9),
             svg.ellipse(w / 2, h * 0.8, w / 2 - 8, h * 0.17, p.WOOD_LIGHT),
             svg.ellipse(w / 2, h * 0.79, w / 2 - 20, h * 0.12, p.WOOD, stroke=None,
                         extra='opacity="0.6"')]
    if coated:
        parts.append(svg.path(f"M {w * 0.12:.1f} {h * 0.8:.1f} Q {w / 2:.1f} {h * 0.6:.1f} "
                              f"{w * 0.88:.1f} {h * 0.8:.1f} Q {w / 2:.1f} {h * 1.0:.1f} "
                              f"{w * 0.12:.1f} {h * 0.8:.1f} Z", p.DOUGH, width=3))
    parts.append(svg.shine(w * 0.38, h * 0.74, w * 0.08, h * 0.04, 0.5))
    return "".join(parts)


def masher(w, h, coated=False):
    parts = [svg.rect(w / 2 - 10, 8, 20, h * 0.6, p.RED, r=10),
             svg.rect(w / 2 - 5, h * 0.6, 10, h * 0.22, p.STEEL),
             svg.path(f"M {w * 0.1:.1f} {h * 0.84:.1f} Q {w / 2:.1f} {h * 0.74:.1f} "
                      f"{w * 0.9:.1f} {h * 0.84:.1f} L {w * 0.9:.1f} {h * 0.93:.1f} "
                      f"Q {w / 2:.1f} {h * 0.83:.1f} {w * 0.1:.1f} {h * 0.93:.1f} Z", p.STEEL)]
    if coated:
        parts.append(svg.ellipse(w / 2, h * 0.93, w * 0.36, h * 0.045, p.MASALA, width=3))
    return "".join(parts)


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
