"""Round buttons with one clear white icon each."""

from __future__ import annotations

import math

from . import palette as p
from . import svg

WHITE_ICON = dict(stroke=svg.INK, width=3)


def disc(size, colour, dark):
    c = size / 2
    return (svg.circle(c, c + 3, c - 4, dark) + svg.circle(c, c, c - 5, colour) +
            svg.circle(c, c, c - 13, "none", stroke=p.WHITE, width=2.5,
                       extra='opacity="0.45"') +
            svg.shine(c - c * 0.3, c - c * 0.45, c * 0.3, c * 0.15, 0.45))


def gear(c, r):
    pts = []
    for i in range(16):
        a = math.radians(i * 22.5)
        rr = r if i % 2 == 0 else r * 0.72
        for da in (-6, 6):
            b = a + math.radians(da)
            pts.append((c + rr * math.cos(b), c + rr * math.sin(b)))
    return svg.poly(pts, p.WHITE, **WHITE_ICON) + svg.circle(c, c, r * 0.32, p.TEAL, width=3)


def arrow_right(c, s):
    pts = [(c - s, c - s * 0.35), (c + s * 0.1, c - s * 0.35), (c + s * 0.1, c - s * 0.85),
           (c + s, c), (c + s * 0.1, c + s * 0.85), (c + s * 0.1, c + s * 0.35),
           (c - s, c + s * 0.35)]
    return svg.poly(pts, p.WHITE, **WHITE_ICON)


def note(c, s, slashed=False):
    icon = (svg.path(f"M {c - s * 0.35:.1f} {c + s * 0.55:.1f} L {c - s * 0.35:.1f} "
                     f"{c - s * 0.7:.1f} L {c + s * 0.6:.1f} {c - s * 0.9:.1f} L {c + s * 0.6:.1f} "
                     f"{c + s * 0.35:.1f}", stroke=svg.INK, width=11) +
            svg.path(f"M {c - s * 0.35:.1f} {c + s * 0.55:.1f} L {c - s * 0.35:.1f} "
                     f"{c - s * 0.7:.1f} L {c + s * 0.6:.1f} {c - s * 0.9:.1f} L {c + s * 0.6:.1f} "
                     f"{c + s * 0.35:.1f}", stroke=p.WHITE, width=5) +
            svg.ellipse(c - s * 0.55, c + s * 0.6, s * 0.3, s * 0.24, p.WHITE, width=3) +
            svg.ellipse(c + s * 0.4, c + s * 0.4, s * 0.3, s * 0.24, p.WHITE, width=3))
    if slashed:
        icon += (svg.line(c - s, c - s, c + s, c + s, stroke=svg.INK, width=12) +
                 svg.line(c - s, c - s, c + s, c + s, stroke=p.RED, width=7))
    return icon


def heart(c, s):
    return svg.path(svg.heart_path(c, c + s * 0.1, s), p.WHITE, **WHITE_ICON)


def share(c, s):
    a, b, d = (c + s * 0.6, c - s * 0.6), (c - s * 0.6, c), (c + s * 0.6, c + s * 0.6)
    lines = "".join(svg.line(x1, y1, x2, y2, stroke=svg.INK, width=9) +
                    svg.line(x1, y1, x2, y2, stroke=p.WHITE, width=4)
                    for (x1, y1), (x2, y2) in ((b, a), (b, d)))
    return lines + "".join(svg.circle(x, y, s * 0.3, p.WHITE, **WHITE_ICON) for x, y in (a, b, d))


def play(c, s):
    return svg.poly([(c - s * 0.55, c - s), (c + s, c), (c - s * 0.55, c + s)], p.WHITE,
                    **WHITE_ICON)


def grid(c, s):
    return "".join(svg.rect(c + dx * s - s * 0.4, c + dy * s - s * 0.4, s * 0.8, s * 0.8, p.WHITE,
                            r=s * 0.2, **WHITE_ICON)
                   for dx in (-0.55, 0.55) for dy in (-0.55, 0.55))


def circular_arrow(c, s):
    d = (f"M {c + s * 0.8:.1f} {c:.1f} A {s * 0.8:.1f} {s * 0.8:.1f} 0 1 1 "
         f"{c + s * 0.25:.1f} {c - s * 0.76:.1f}")
    head = [(c + s * 0.1, c - s * 1.15), (c + s * 0.65, c - s * 0.75), (c + s * 0.05, c - s * 0.35)]
    return (svg.path(d, stroke=svg.INK, width=13) + svg.path(d, stroke=p.WHITE, width=7) +
            svg.poly(head, p.WHITE, **WHITE_ICON))


def round_button(size, colour, dark, icon):
    return disc(size, colour, dark) + icon(size / 2, size * 0.27)


def pill(w, h, colour, dark, label, size, icon=None):
    body = (svg.rect(4, 8, w - 8, h - 10, dark, r=(h - 10) / 2) +
            svg.rect(4, 4, w - 8, h - 12, colour, r=(h - 12) / 2) +
            svg.shine(w * 0.3, h * 0.25, w * 0.2, h * 0.08, 0.45))
    tx = w / 2
    if icon:
        body += icon(h * 0.55, h * 0.22)
        tx = w / 2 + h * 0.25
    return body + svg.text(tx, h / 2 + size * 0.35, label, size)
