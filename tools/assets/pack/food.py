"""Food drawn in the pack's flat style: piles, pieces, puris at their stages, toppings."""

from __future__ import annotations

import math
import random

from . import palette as p
from . import svg


def scatter(seed, cx, cy, rx, ry, count):
    """Reproducible points spread over an ellipse."""
    rnd = random.Random(seed)
    pts = []
    while len(pts) < count:
        x, y = rnd.uniform(-1, 1), rnd.uniform(-1, 1)
        if x * x + y * y <= 1:
            pts.append((cx + x * rx, cy + y * ry, rnd.uniform(0, 360), rnd.random()))
    return pts


def mound(cx, cy, rx, ry, colour, dark):
    """A soft heap: flat bottom, rounded top."""
    d = (f"M {cx - rx:.1f} {cy + ry * 0.45:.1f} "
         f"Q {cx - rx * 0.8:.1f} {cy - ry * 0.9:.1f} {cx:.1f} {cy - ry:.1f} "
         f"Q {cx + rx * 0.8:.1f} {cy - ry * 0.9:.1f} {cx + rx:.1f} {cy + ry * 0.45:.1f} "
         f"Q {cx:.1f} {cy + ry * 0.9:.1f} {cx - rx:.1f} {cy + ry * 0.45:.1f} Z")
    return (svg.path(d, colour) +
            svg.path(f"M {cx - rx * 0.6:.1f} {cy + ry * 0.2:.1f} Q {cx:.1f} {cy + ry * 0.5:.1f} "
                     f"{cx + rx * 0.6:.1f} {cy + ry * 0.2:.1f}", stroke=dark, width=3,
                     extra='opacity="0.6"') +
            svg.shine(cx - rx * 0.3, cy - ry * 0.45, rx * 0.22, ry * 0.18, 0.45))


def specks(seed, cx, cy, rx, ry, count, colour, size=2.5):
    return "".join(svg.circle(x, y, size, colour, stroke=None)
                   for x, y, _, _ in scatter(seed, cx, cy, rx, ry, count))


def cube(x, y, s, colour, dark, turn):
    return svg.group([svg.rect(-s / 2, -s / 2, s, s, colour, r=s * 0.25, width=2.5),
                      svg.rect(-s / 2 + 2, -s / 2 + 2, s * 0.35, s * 0.3, p.WHITE, r=2,
                               stroke=None, extra='opacity="0.4"')],
                     f"translate({x:.1f},{y:.1f}) rotate({turn:.0f})")


def chana(x, y, s):
    return (svg.circle(x, y, s, p.CHANA, width=2.5) +
            svg.path(f"M {x - s * 0.2:.1f} {y - s:.1f} Q {x + s * 0.3:.1f} {y - s * 0.3:.1f} "
                     f"{x:.1f} {y + s * 0.2:.1f}", stroke="#9c6b2e", width=2) +
            svg.shine(x - s * 0.35, y - s * 0.35, s * 0.25, s * 0.2, 0.5))


def onion_bit(x, y, s, turn):
    return svg.group([svg.path(f"M {-s:.1f} 0 Q 0 {-s * 1.1:.1f} {s:.1f} 0", stroke=svg.INK,
                               width=s * 0.75),
                      svg.path(f"M {-s:.1f} 0 Q 0 {-s * 1.1:.1f} {s:.1f} 0", stroke=p.ONION,
                               width=s * 0.5),
                      svg.path(f"M {-s * 0.7:.1f} {-s * 0.1:.1f} Q 0 {-s * 0.8:.1f} "
                               f"{s * 0.7:.1f} {-s * 0.1:.1f}", stroke=p.ONION_LIGHT,
                               width=s * 0.16)],
                     f"translate({x:.1f},{y:.1f}) rotate({turn:.0f})")


def leaf(x, y, s, turn):
    return svg.group([svg.path(f"M 0 0 C {s * 0.6:.1f} {-s * 0.9:.1f} {s * 1.6:.1f} {-s * 0.5:.1f} "
                               f"{s * 1.8:.1f} 0 C {s * 1.6:.1f} {s * 0.5:.1f} {s * 0.6:.1f} "
                               f"{s * 0.9:.1f} 0 0 Z", p.CORIANDER, width=2.2),
                      svg.path(f"M 0 0 L {s * 1.5:.1f} 0", stroke=p.GREEN_DARK, width=1.6)],
                     f"translate({x:.1f},{y:.1f}) rotate({turn:.0f})")


def sev_strand(x, y, s, turn):
    return svg.group([svg.path(f"M {-s:.1f} 0 q {s * 0.5:.1f} {-s * 0.5:.1f} {s:.1f} 0 "
                               f"t {s:.1f} 0", stroke="#c9821a", width=5.5),
                      svg.path(f"M {-s:.1f} 0 q {s * 0.5:.1f} {-s * 0.5:.1f} {s:.1f} 0 "
                               f"t {s:.1f} 0", stroke=p.SEV, width=3.2)],
                     f"translate({x:.1f},{y:.1f}) rotate({turn:.0f})")


def potato_bit(x, y, s, turn):
    return cube(x, y, s, p.POTATO, "#d9a93a", turn)


def tomato_bit(x, y, s, turn):
    return cube(x, y, s, p.TOMATO, p.TOMATO_DARK, turn)


PIECES = {
    "potato": potato_bit,
    "tomato": tomato_bit,
    "onion": onion_bit,
    "leaf": leaf,
    "sev": sev_strand,
    "chana": lambda x, y, s, turn: chana(x, y, s * 0.55),
}


def heap_of(kind, seed, cx, cy, rx, ry, count, size):
    """Many pieces of one kind, back to front so the pile reads as a pile."""
    pts = sorted(scatter(seed, cx, cy, rx, ry, count), key=lambda q: q[1])
    return "".join(PIECES[kind](x, y, size * (0.8 + 0.4 * r), turn) for x, y, turn, r in pts)


def topping(kind, seed, w, h, count, size):
    """A topping that sits on a puri: a loose heap centred in a w x h picture."""
    return heap_of(kind, seed, w / 2, h / 2 + 2, w / 2 - size * 1.2, h / 2 - size, count, size)


def drizzle(w, h, colour, seed):
    """A chutney zig-zag across a puri."""
    rnd = random.Random(seed)
    xs = [w * 0.12 + i * (w * 0.76 / 5) for i in range(6)]
    pts = [(x, h * (0.3 if i % 2 == 0 else 0.7) + rnd.uniform(-4, 4)) for i, x in enumerate(xs)]
    d = f"M {pts[0][0]:.1f} {pts[0][1]:.1f} " + " ".join(
        f"Q {(a[0] + b[0]) / 2:.1f} {b[1]:.1f} {b[0]:.1f} {b[1]:.1f}" for a, b in zip(pts, pts[1:]))
    return (svg.path(d, stroke=svg.INK, width=15) + svg.path(d, stroke=colour, width=10) +
            svg.path(d, stroke=p.WHITE, width=2.5, extra='opacity="0.35"'))


def liquid_surface(cx, cy, rx, ry, colour, dark, below=0.0, bottom=0.5, wobble=True):
    """A liquid: its top surface, optionally with body below it (hidden by a bowl front);
    `bottom` is the body's lower width as a share of the surface's, to stay inside the bowl."""
    parts = []
    if below:
        parts.append(svg.path(f"M {cx - rx:.1f} {cy:.1f} L {cx - rx * bottom:.1f} {cy + below:.1f} "
                              f"L {cx + rx * bottom:.1f} {cy + below:.1f} L {cx + rx:.1f} {cy:.1f} Z",
                              dark, stroke=None))
    parts.append(svg.ellipse(cx, cy, rx, ry, colour, width=3))
    if wobble:
        parts.append(svg.path(f"M {cx - rx * 0.55:.1f} {cy - ry * 0.1:.1f} q {rx * 0.2:.1f} "
                              f"{-ry * 0.4:.1f} {rx * 0.4:.1f} 0", stroke=p.WHITE, width=3,
                              extra='opacity="0.6"'))
    parts.append(svg.shine(cx + rx * 0.35, cy + ry * 0.15, rx * 0.18, ry * 0.22, 0.3))
    return "".join(parts)


# Puris ------------------------------------------------------------------------------------


def flat_puri(w, h, top, edge, dots=True, seed=1):
    """A flat round puri seen from above at an angle (raw, or the flat crisp one)."""
    cx, cy = w / 2, h / 2
    parts = [svg.ellipse(cx, cy + 3, w / 2 - 4, h / 2 - 6, edge),
             svg.ellipse(cx, cy - 2, w / 2 - 10, h / 2 - 11, top, width=2.5)]
    if dots:
        parts.append("".join(svg.circle(x, y, 2.6, edge, stroke=None)
                             for x, y, _, _ in scatter(seed, cx, cy - 2, w / 2 - 24, h / 2 - 22, 9)))
    parts.append(svg.shine(cx - w * 0.18, cy - h * 0.16, w * 0.14, h * 0.09))
    return "".join(parts)


def puffed_puri(w, h, puff, top, edge, spots=0, seed=2):
    """A puri frying in oil, drawn in the upper part of its picture: the game lays the frying
    puris low in the pan, and anything lower would sink behind the pan's front rim. The
    flatter the stage, the lower the dome; a puffed one is shaded round its foot and catches
    the light on its crown."""
    cx, base = w / 2, h * 0.56
    rx = w / 2 - 5
    dome = h * 0.5 * puff + 4
    foot = h * 0.2
    d = (f"M {cx - rx:.1f} {base:.1f} C {cx - rx:.1f} {base - dome * 1.3:.1f} {cx + rx:.1f} "
         f"{base - dome * 1.3:.1f} {cx + rx:.1f} {base:.1f} "
         f"C {cx + rx:.1f} {base + foot:.1f} {cx - rx:.1f} {base + foot:.1f} "
         f"{cx - rx:.1f} {base:.1f} Z")
    parts = [svg.path(d, top)]
    if puff > 0:
        # The shadowed foot of the dome, darker the more it has puffed.
        parts.append(svg.path(f"M {cx - rx + 3:.1f} {base - 2:.1f} "
                              f"C {cx - rx * 0.5:.1f} {base + foot * 0.55:.1f} "
                              f"{cx + rx * 0.5:.1f} {base + foot * 0.55:.1f} {cx + rx - 3:.1f} "
                              f"{base - 2:.1f} C {cx + rx - 3:.1f} {base + foot * 0.7:.1f} "
                              f"{cx - rx + 3:.1f} {base + foot * 0.7:.1f} {cx - rx + 3:.1f} "
                              f"{base - 2:.1f} Z", edge, stroke=None,
                              extra=f'opacity="{0.35 + 0.5 * puff:.2f}"'))
    parts.append(svg.path(f"M {cx - rx * 0.9:.1f} {base + 2:.1f} Q {cx:.1f} {base + h * 0.14:.1f} "
                          f"{cx + rx * 0.9:.1f} {base + 2:.1f}", stroke=edge, width=4))
    parts.append(svg.path(d, "none"))
    if spots:
        parts.append("".join(svg.circle(x, y, 3.2, edge, stroke=None, extra='opacity="0.8"')
                             for x, y, _, _ in scatter(seed, cx, base - dome * 0.45, rx * 0.6,
                                                       dome * 0.3 + 3, spots)))
    parts.append(svg.shine(cx - rx * 0.3, base - dome * 0.7, rx * 0.22, dome * 0.16 + 3,
                           0.35 + 0.25 * puff))
    return "".join(parts)


def frying_flat_puri(w, h, top, edge, seed=1):
    """A flat puri done in the pan, as flat and as high in its picture as the frying ones."""
    return svg.group([flat_puri(w, h * 2 / 3, top, edge, seed=seed)], f"translate(0,{h / 15:.1f})")


def hollow_puri(w, h, fill=None, fill_dark=None, heap=None):
    """A round golden puri with its top broken open; what fills it shows in the hole."""
    cx, cy = w / 2, h * 0.56
    r = min(w, h * 1.15) / 2 - 6
    parts = [svg.ellipse(cx, cy, r, r * 0.82, p.PURI_GOLD),
             svg.path(f"M {cx - r * 0.8:.1f} {cy + r * 0.3:.1f} Q {cx:.1f} {cy + r * 0.8:.1f} "
                      f"{cx + r * 0.8:.1f} {cy + r * 0.3:.1f}", stroke=p.PURI_BROWN, width=5),
             svg.shine(cx - r * 0.45, cy + r * 0.1, r * 0.18, r * 0.14, 0.45)]
    hx, hy, hrx, hry = cx, cy - r * 0.32, r * 0.6, r * 0.3
    hole = (f"M {hx - hrx:.1f} {hy:.1f} l {hrx * 0.25:.1f} {-hry * 0.7:.1f} l {hrx * 0.3:.1f} "
            f"{hry * 0.2:.1f} l {hrx * 0.35:.1f} {-hry * 0.55:.1f} l {hrx * 0.4:.1f} {hry * 0.45:.1f} "
            f"l {hrx * 0.4:.1f} {-hry * 0.3:.1f} l {hrx * 0.3:.1f} {hry * 0.9:.1f} "
            f"Q {hx:.1f} {hy + hry * 1.6:.1f} {hx - hrx:.1f} {hy:.1f} Z")
    parts.append(svg.path(hole, "#7a4316"))
    if fill:
        parts.append(svg.ellipse(hx, hy + hry * 0.25, hrx * 0.85, hry * 0.7, fill, width=2.5))
        parts.append(svg.shine(hx + hrx * 0.3, hy + hry * 0.1, hrx * 0.2, hry * 0.2, 0.5))
    if heap:
        parts.append(heap)
    return "".join(parts)


def plate(w, h, rim=p.WHITE, inner="#f3f7fb", band=p.BLUE):
    cx, cy = w / 2, h / 2
    return (svg.ellipse(cx, cy + 4, w / 2 - 4, h / 2 - 6, "#c9d6e6") +
            svg.ellipse(cx, cy, w / 2 - 4, h / 2 - 8, rim) +
            svg.ellipse(cx, cy, w / 2 - 18, h / 2 - 20, band, stroke=None, extra='opacity="0.5"') +
            svg.ellipse(cx, cy + 2, w / 2 - 30, h / 2 - 30, inner, width=2.5) +
            svg.shine(cx - w * 0.25, cy - h * 0.2, w * 0.12, h * 0.06, 0.6))


def dough_ball(w, h):
    cx, cy = w / 2, h / 2 + 4
    return (svg.ellipse(cx, cy, w / 2 - 5, h / 2 - 8, p.DOUGH) +
            svg.path(f"M {cx - w * 0.3:.1f} {cy + h * 0.15:.1f} Q {cx:.1f} {cy + h * 0.3:.1f} "
                     f"{cx + w * 0.3:.1f} {cy + h * 0.15:.1f}", stroke=p.DOUGH_DARK, width=3) +
            specks(5, cx, cy, w * 0.3, h * 0.22, 6, p.DOUGH_DARK, 2) +
            svg.shine(cx - w * 0.15, cy - h * 0.18, w * 0.12, h * 0.08, 0.6))


def swirl(cx, cy, rx, ry, turns, colour, width=4, phase=0.0):
    pts = []
    steps = 60
    for i in range(steps + 1):
        t = i / steps
        a = phase + t * turns * 2 * math.pi
        pts.append((cx + math.cos(a) * rx * t, cy + math.sin(a) * ry * t))
    d = "M " + " L ".join(f"{x:.1f} {y:.1f}" for x, y in pts)
    return svg.path(d, stroke=colour, width=width, extra='opacity="0.8"')
