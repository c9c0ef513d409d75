"""The title, the cook and the dish pictures that the menu screens show."""

from __future__ import annotations

from . import food
from . import palette as p
from . import svg


def title(w=480, h=230):
    """The game's name on a badge, small enough to leave the menu's cook in view."""
    puris = "".join(food.hollow_puri(100, 88, p.PANI[1 + i], None).join(
        [f'<g transform="translate({x},{y}) rotate({turn} 50 44)">', "</g>"])
        for i, (x, y, turn) in enumerate(((4, 136, -14), (376, 136, 14))))
    stars = "".join(svg.poly(svg.star_points(x, y, r, r * 0.45), p.YELLOW, width=3)
                    for x, y, r in ((70, 30, 20), (414, 40, 16), (240, 12, 10)))
    return (svg.rect(50, 34, w - 100, h - 60, p.PINK_DARK, r=36) +
            svg.rect(50, 26, w - 100, h - 60, p.PINK, r=36) +
            svg.text(w / 2, 104, "Chaat", 80, fill=p.YELLOW, width=12) +
            svg.text(w / 2, 178, "Corner", 66, fill=p.WHITE, width=10) + puris + stars)


# The cook is drawn for a 280 px wide picture and moved right inside a wider one.
COOK_W, COOK_SHIFT = 340, 30


def cook(frame, w=COOK_W, h=380):
    """A smiling young cook; the frames wave a hand and blink. The cook stands left of the
    middle so that the raised hand stays inside the picture in every frame."""
    arm_angle = (-20, 10, -35)[frame]
    eyes_open = frame != 2
    face = [svg.circle(140, 150, 62, "#ffcf9e"),
            svg.circle(96, 160, 10, "#ffcf9e"), svg.circle(184, 160, 10, "#ffcf9e")]
    if eyes_open:
        face += [svg.circle(118, 146, 8, svg.INK, stroke=None),
                 svg.circle(162, 146, 8, svg.INK, stroke=None),
                 svg.circle(121, 143, 2.5, p.WHITE, stroke=None),
                 svg.circle(165, 143, 2.5, p.WHITE, stroke=None)]
    else:
        face += [svg.path("M 110 147 q 8 6 16 0", stroke=svg.INK, width=4),
                 svg.path("M 154 147 q 8 6 16 0", stroke=svg.INK, width=4)]
    face += [svg.path("M 116 172 Q 140 194 164 172", p.WHITE, width=4),
             svg.circle(104, 170, 9, p.PINK, stroke=None, extra='opacity="0.5"'),
             svg.circle(176, 170, 9, p.PINK, stroke=None, extra='opacity="0.5"')]
    hat = (svg.rect(92, 78, 96, 30, p.WHITE, r=8) +
           svg.path("M 92 84 C 60 70 70 20 104 30 C 110 4 170 4 176 30 C 210 20 220 70 188 84 Z",
                    p.WHITE))
    body = (svg.path("M 70 370 L 70 270 Q 70 222 140 218 Q 210 222 210 270 L 210 370 Z", p.TEAL) +
            svg.path("M 104 370 L 104 250 L 176 250 L 176 370 Z", p.WHITE, width=3) +
            svg.rect(118, 276, 44, 30, p.YELLOW, r=6, width=3))
    still_arm = svg.path("M 76 250 Q 40 300 56 340", stroke=svg.INK, width=30) + svg.path(
        "M 76 250 Q 40 300 56 340", stroke=p.TEAL, width=22) + svg.circle(56, 344, 16, "#ffcf9e")
    wave = svg.group([svg.path("M 0 0 Q 40 -20 60 -80", stroke=svg.INK, width=30),
                      svg.path("M 0 0 Q 40 -20 60 -80", stroke=p.TEAL, width=22),
                      svg.circle(62, -92, 18, "#ffcf9e")],
                     f"translate(204,250) rotate({arm_angle})")
    return svg.group([body, still_arm, wave, "".join(face), hat], f"translate({COOK_SHIFT},0)")


def plate_of(kind, w, h):
    """A plate heaped with one dish, for the menu table and the dish buttons."""
    parts = [food.plate(w, h)]
    spots = [(0.3, 0.45), (0.5, 0.38), (0.7, 0.45), (0.4, 0.6), (0.6, 0.6)]
    pw, ph = w * 0.28, h * 0.42
    for i, (fx, fy) in enumerate(spots):
        x, y = w * fx - pw / 2, h * fy - ph / 2
        if kind == "pani":
            inner = food.hollow_puri(pw, ph, p.PANI[1 + i % 3], None,
                                     food.heap_of("leaf", i, pw / 2, ph * 0.3, pw * 0.15, 4, 2, 5))
        elif kind == "dahi":
            inner = food.hollow_puri(pw, ph) + svg.ellipse(pw / 2, ph * 0.38, pw * 0.34, ph * 0.16,
                                                           p.CURD, width=3) + food.heap_of(
                "sev", i, pw / 2, ph * 0.3, pw * 0.2, 4, 4, 6)
        else:
            inner = (food.flat_puri(pw, ph * 0.7, p.PURI_GOLD, p.PURI_BROWN, seed=i) +
                     food.heap_of("potato", i, pw / 2, ph * 0.3, pw * 0.25, 5, 5, 8) +
                     food.heap_of("sev", i + 9, pw / 2, ph * 0.28, pw * 0.3, 6, 6, 7))
        parts.append(f'<g transform="translate({x:.1f},{y:.1f})">{inner}</g>')
    return "".join(parts)


def dish_card(kind, label, colour, dark, w=330, h=420):
    art = plate_of(kind, 290, 200)
    return (svg.rect(8, 16, w - 16, h - 20, dark, r=36) +
            svg.rect(8, 8, w - 16, h - 20, colour, r=36) +
            svg.rect(26, 26, w - 52, h - 130, p.CREAM, r=26, width=3) +
            f'<g transform="translate(20,90)">{art}</g>' +
            svg.text(w / 2, h - 46, label, 44, width=10))
