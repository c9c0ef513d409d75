"""Small SVG writers shared by every picture: flat fills with one dark outline."""

from __future__ import annotations

import math

INK = "#4a2a1c"  # the one outline colour of the whole pack
STROKE = 4.0


def _attrs(fill, stroke, width, extra):
    s = f'fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'
    if extra:
        s += " " + extra
    return s


def path(d, fill="none", stroke=INK, width=STROKE, extra=""):
    return f'<path d="{d}" {_attrs(fill, stroke, width, extra)}/>'


def circle(cx, cy, r, fill, stroke=INK, width=STROKE, extra=""):
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" {_attrs(fill, stroke, width, extra)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=INK, width=STROKE, extra=""):
    return (f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" '
            f'{_attrs(fill, stroke, width, extra)}/>')


def rect(x, y, w, h, fill, r=0, stroke=INK, width=STROKE, extra=""):
    return (f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{r:.1f}" '
            f'{_attrs(fill, stroke, width, extra)}/>')


def poly(points, fill, stroke=INK, width=STROKE, extra=""):
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return f'<polygon points="{pts}" {_attrs(fill, stroke, width, extra)}/>'


def line(x1, y1, x2, y2, stroke=INK, width=STROKE, extra=""):
    return (f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{stroke}" '
            f'stroke-width="{width}" stroke-linecap="round" {extra}/>')


def text(x, y, s, size, fill="#ffffff", stroke=INK, width=8.0, anchor="middle"):
    return (f'<text x="{x:.1f}" y="{y:.1f}" font-family="DejaVu Sans" font-weight="bold" '
            f'font-size="{size}" text-anchor="{anchor}" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{width}" stroke-linejoin="round" paint-order="stroke">{s}</text>')


def group(items, transform="", extra=""):
    t = f' transform="{transform}"' if transform else ""
    e = f" {extra}" if extra else ""
    return f"<g{t}{e}>" + "".join(items) + "</g>"


def shine(cx, cy, rx, ry, opacity=0.35):
    """The soft white highlight every rounded object carries."""
    return ellipse(cx, cy, rx, ry, "#ffffff", stroke=None, extra=f'opacity="{opacity}"')


def star_points(cx, cy, r_out, r_in, n=5, turn=-90.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def heart_path(cx, cy, s):
    """A heart of width about 2s centred on (cx, cy)."""
    return (f"M {cx:.1f} {cy + 0.9 * s:.1f} "
            f"C {cx - 1.4 * s:.1f} {cy:.1f} {cx - 1.0 * s:.1f} {cy - 1.1 * s:.1f} "
            f"{cx:.1f} {cy - 0.45 * s:.1f} "
            f"C {cx + 1.0 * s:.1f} {cy - 1.1 * s:.1f} {cx + 1.4 * s:.1f} {cy:.1f} "
            f"{cx:.1f} {cy + 0.9 * s:.1f} Z")


def document(width, height, body, view=None):
    vb = view if view else (0, 0, width, height)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{vb[0]:.1f} {vb[1]:.1f} {vb[2]:.1f} {vb[3]:.1f}">' + body + "</svg>\n")
