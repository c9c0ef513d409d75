"""Pictures of the three assembly scenes: filling, mixing, toppings, eating."""

from __future__ import annotations

from . import food
from . import objects as o
from . import palette as p
from . import svg
from . import vessels as v
from .picture import Picture, child_view, sibling_view

BIG_W, BIG_H = 380, 270
SPOON_H = 80
# The game drops the masher where its own box, turned as it is carried, meets the drop zone:
# 166 tall, that box is as wide as the first masher's (100 x 260), so drops count as before.
MASHER = (264, 166)


def in_big_bowl(name, dx, dy, w, h, body, what):
    """A layer beside the big bowl on the scene, offset (dx, dy) from the bowl's place."""
    return Picture(name, w, h, body,
                   f"{what}; drawn over the big bowl, {dx:+d}, {dy:+d} from its centre",
                   sibling_view(BIG_W, BIG_H, dx, dy, w, h))


def mixture(stage):
    """The big bowl's contents from separate heaps (1) to the finished masala (9)."""
    cx, cy = 190, 137
    mixed = (stage - 1) / 8.0
    parts = [food.mound(cx, cy + 6, 150, 50, p.MASALA if stage > 1 else p.POTATO, "#d9a93a")]
    seeds = [(k, 10 * stage + i) for i, k in enumerate(("potato", "chana", "onion", "tomato",
                                                        "leaf"))]
    if stage == 1:
        for i, (kind, seed) in enumerate(seeds):
            parts.append(food.heap_of(kind, seed, cx - 100 + i * 50, cy, 22, 14, 7, 10))
    else:
        count = int(30 - 12 * mixed)
        for kind, seed in seeds:
            parts.append(food.heap_of(kind, seed, cx, cy, 120, 28, count // 5 + 2, 9))
        if stage < 9:
            parts.append(food.swirl(cx, cy, 120, 32, 1.5, "#c98f2a", 5, phase=stage * 1.3))
    return "".join(parts)


def in_small_bowl(name, x, y, w, h, body, what):
    return Picture(name, w, h, body,
                   f"{what}; child of the small bowl, left edge at x {x}, middle at y {y}",
                   child_view(150, x, y, (0, 0.5), w, h))


def small_bowl_heap(kind, seed, colour, dark):
    return food.mound(115, 92, 96, 30, colour, dark) + food.heap_of(kind, seed, 115, 80, 78, 12,
                                                                     22, 11)


def spoon_load(name, colour, dark, what):
    (cx, cy), (rx, ry) = v.SPOON_BOWL, v.SPOON_BOWL_RADII
    body = food.liquid_surface(cx, cy - 2, rx - 10, ry - 8, colour, dark)
    return Picture(name, 120, 48, body, f"{what}; child of the serving spoon at (67, 35), in "
                   "its bowl", child_view(SPOON_H, 67, 35, (0.5, 0.5), 120, 48))


def chutney_in_bowl(name, colour, dark, what):
    return Picture(name, 200, 100, food.liquid_surface(115, 64, 96, 22, colour, dark, below=56, bottom=0.5),
                   f"{what}; child of the chutney bowl, bottom centre at (115, 5)",
                   child_view(130, 115, 5, (0.5, 0), 200, 100))


def liquid_in_water_bowl(name, colour, dark, what):
    return Picture(name, 204, 110, food.liquid_surface(115, 78, 98, 24, colour, dark, below=72, bottom=0.5),
                   f"{what}; child of the water bowl, bottom centre at (115, 0)",
                   child_view(160, 115, 0, (0.5, 0), 204, 110))


# The tomato ladle is drawn already tipped, its lip at the left: the game never turns it, but
# pours its specks from a point left of the ladle's middle (89 left, 31 down at its pouring
# place), and its spoonful is a child at (0, 23) that shrinks towards the lip.
TOMATO_SPOON_W, TOMATO_SPOON_H = 200, 160
TOMATO_SCOOP = "translate(54,86) rotate(-30)"


def tomato_spoon():
    body = "M -50 0 C -50 30 -28 44 0 44 C 28 44 50 30 50 0 Z"
    return svg.group([
        svg.path("M 44 -4 L 146 0", stroke=svg.INK, width=18),
        svg.path("M 44 -4 L 146 0", stroke=p.STEEL, width=10),
        svg.circle(146, 0, 8, p.STEEL_DARK, width=3),
        svg.path(body, p.STEEL),
        svg.ellipse(0, 0, 50, 15, "#aebbcb"),
        svg.shine(-18, 26, 12, 6, 0.5),
    ], TOMATO_SCOOP)


def tomato_spoonful():
    return svg.group([food.liquid_surface(0, 3, 42, 11, p.TOMATO, p.TOMATO_DARK),
                      food.heap_of("tomato", 37, 0, 0, 28, 6, 5, 9)], TOMATO_SCOOP)


def bite(w=80, h=80):
    bumps = "".join(svg.circle(40 + 30 * dx, 40 + 30 * dy, 14, "#f2b441", stroke=None)
                    for dx, dy in ((1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7),
                                   (0, -1), (0.7, -0.7)))
    return svg.circle(40, 40, 30, "#f2b441", stroke=None) + bumps


def pictures():
    bb, sb, cb, wb = v.BIG_BOWL, v.SMALL_BOWL, v.CHUTNEY_BOWL, v.WATER_BOWL
    sev_clip = v.SEV_BOWL.clip_above_front("above-sev-bowl")
    pics = [
        Picture("Bowl_Big_1.png", BIG_W, BIG_H, bb.back(),
                "big mixing bowl, back layer; the mixture is its child at (190, 135)"),
        Picture("Bowl_Big_2.png", BIG_W, BIG_H, bb.front(p.YELLOW),
                "big mixing bowl, front layer"),
        in_big_bowl("Bowl_Big_1_Aloo.png", -2, -12, 300, 110,
                    food.heap_of("potato", 21, 188, 147, 110, 26, 30, 14), "potato cubes"),
        in_big_bowl("Bowl_Big_1_Chana.png", -2, 8, 300, 110,
                    food.heap_of("chana", 22, 188, 127, 110, 24, 30, 14), "chickpeas"),
        in_big_bowl("Bowl_Big_1_Onion.png", -2, 8, 300, 110,
                    food.heap_of("onion", 23, 188, 127, 110, 24, 30, 12), "chopped onion"),
        in_big_bowl("Bowl_Big_1_kothambari.png", -2, 8, 300, 110,
                    food.heap_of("leaf", 24, 188, 127, 110, 24, 34, 10), "coriander leaves"),
        Picture("Bowl_Big_1_Tomatoe.png", 340, 140,
                food.mound(170, 76, 150, 50, p.TOMATO, p.TOMATO_DARK) +
                food.heap_of("tomato", 25, 170, 66, 110, 24, 14, 18),
                "tomato spoonfuls in the big bowl; shown at under half size"),
        Picture("Pan_Salt.png", 300, 120,
                food.specks(26, 150, 60, 130, 44, 160, p.SALT, 5) +
                food.specks(27, 150, 60, 130, 44, 60, "#c9d6e6", 3),
                "salt sprinkled in the big bowl; shown at under half size"),
        Picture("bowl1.png", 230, 150, sb.back(), "small ingredient bowl, back layer"),
        Picture("bowl2.png", 230, 150, sb.front(p.YELLOW), "small ingredient bowl, front layer"),
        in_small_bowl("Bowl_Aloo.png", 0, 55, 230, 90,
                      small_bowl_heap("potato", 31, p.POTATO, "#d9a93a"), "boiled potato"),
        in_small_bowl("Bowl_Chana.png", 5, 55, 220, 90,
                      small_bowl_heap("chana", 32, p.CHANA, "#9c6b2e"), "chickpeas"),
        in_small_bowl("Bowl_Onion.png", 5, 55, 220, 90,
                      small_bowl_heap("onion", 33, p.ONION_LIGHT, p.ONION), "chopped onion"),
        in_small_bowl("Bowl_Tomatoe.png", 0, 60, 230, 90,
                      food.liquid_surface(115, 82, 96, 22, p.TOMATO, p.TOMATO_DARK, below=30, bottom=0.6) +
                      food.heap_of("tomato", 34, 115, 80, 70, 10, 10, 12), "tomato pulp"),
        in_small_bowl("Bowl_Tomatoe111.png", 0, 60, 230, 90,
                      small_bowl_heap("tomato", 35, p.TOMATO, p.TOMATO_DARK), "chopped tomato"),
        in_small_bowl("Bowl_kothambari.png", 0, 65, 230, 90,
                      small_bowl_heap("leaf", 36, p.CORIANDER, p.GREEN_DARK), "coriander"),
        Picture("HotDog_Oil_spoon1.png", TOMATO_SPOON_W, TOMATO_SPOON_H, tomato_spoon(),
                "tomato ladle, tipped to pour over its lip at the bottom left, where the "
                "game lets its specks fall"),
        Picture("HotDog_Oil_spoon2.png", 110, 100, tomato_spoonful(),
                "tomato in the ladle; child at (0, 23) anchored 20% up its left edge, so it "
                "shrinks out over the lip",
                child_view(TOMATO_SPOON_H, 0, 23, (0, 0.2), 110, 100)),
        Picture("PP_Tool_1.png", *MASHER, o.masher(*MASHER),
                "masher that stirs the big bowl, held at its middle, on the shaft; drawn lying "
                "so that it stands in the bowl as the game turns it to stir"),
        Picture("PP_Tool_2.png", *MASHER, o.masher(*MASHER, True), "masher while stirring"),
        Picture("Puri_dish.png", 300, 190, food.plate(300, 190, band=p.PINK),
                "serving plate of the three puris"),
        Picture("Sev_Puri_Main.png", 150, 100,
                food.flat_puri(150, 100, p.PURI_GOLD, p.PURI_BROWN, seed=41),
                "flat crisp puri of the sev puri plate"),
        Picture("Pani_puri_Masala1.png", 100, 70,
                food.mound(50, 40, 44, 26, p.MASALA, "#c98f2a") +
                food.heap_of("potato", 42, 50, 34, 28, 8, 6, 9), "a scoop of masala"),
        Picture("Puri_Aloo1.png", 120, 60,
                food.mound(60, 34, 52, 22, p.MASALA, "#c98f2a") +
                food.heap_of("potato", 43, 60, 30, 36, 8, 8, 9), "masala on a flat puri"),
        Picture("Puri_Onion2.png", 110, 56, food.topping("onion", 44, 110, 56, 14, 9),
                "chopped onion on a puri"),
        Picture("Puri_Tomato3.png", 110, 56, food.topping("tomato", 45, 110, 56, 12, 10),
                "chopped tomato on a puri"),
        Picture("Puri_Imli_Chatni6.png", 130, 64, food.drizzle(130, 64, p.IMLI, 46),
                "tamarind chutney on a puri"),
        Picture("Puri_Garlic_Chatni4.png", 130, 64, food.drizzle(130, 64, p.GARLIC, 47),
                "garlic chutney on a puri"),
        Picture("Puri_Green_Chatn5i.png", 130, 64, food.drizzle(130, 64, p.GREEN_CHUTNEY, 48),
                "green chutney on a puri"),
        Picture("Puri_Sev3.png", 120, 60, food.topping("sev", 49, 120, 60, 16, 9),
                "sev on a puri"),
        Picture("Puri_kothambari8.png", 110, 52, food.topping("leaf", 50, 110, 52, 12, 8),
                "coriander on a puri"),
        Picture("Pani_Spoon.png", 300, SPOON_H, v.spoon_body(),
                "serving spoon, held at its bottom left corner, its bowl in that corner; what it "
                "carries is a child at (67, 35)"),
        Picture("Bowl_2_1.png", 230, 130, cb.back(), "chutney bowl, back layer"),
        Picture("Bowl_2_2.png", 230, 130, cb.front(p.BLUE), "chutney bowl, front layer"),
        chutney_in_bowl("Dish_Imli_Chatni2.png", p.IMLI, "#5e3014", "tamarind chutney"),
        chutney_in_bowl("Dish_Garlic_Chatni2.png", p.GARLIC, "#9c2218", "garlic chutney"),
        chutney_in_bowl("Dish_green_chatni2.png", p.GREEN_CHUTNEY, p.GREEN_DARK, "green chutney"),
        spoon_load("Spoon_ Imli_Chatni.png", p.IMLI, "#5e3014", "tamarind chutney"),
        spoon_load("Spoon_red_Chatni.png", p.GARLIC, "#9c2218", "garlic chutney"),
        spoon_load("Spoon_Green_Chatni.png", p.GREEN_CHUTNEY, p.GREEN_DARK, "green chutney"),
        spoon_load("Dahii_Spoon1.png", p.CURD, "#e6e0d0", "curd"),
        Picture("Water_Bowl_1.png", 230, 160, wb.back(), "water (and curd) bowl, back layer"),
        Picture("Water_Bowl_2.png", 230, 160, wb.front(p.STEEL_DARK),
                "water (and curd) bowl, front layer"),
        liquid_in_water_bowl("DahiOnBowl.png", p.CURD, "#e6e0d0", "curd"),
        Picture("Puri_sev2.png", 340, 150, v.SEV_BOWL.whole(p.ORANGE), "sev bowl"),
        Picture("Puri_sev1.png", 300, 130,
                f"<defs>{sev_clip}</defs>" + svg.group(
                    [food.mound(170, 80, 140, 46, p.SEV, "#c9821a"),
                     food.heap_of("sev", 51, 170, 62, 120, 26, 60, 12)],
                    extra='clip-path="url(#above-sev-bowl)"'),
                "sev heaped in its bowl; child at (170, 5), bottom centre",
                child_view(150, 170, 5, (0.5, 0), 300, 130)),
        Picture("Puri_dish_tudeli_puri.png", 190, 160, food.hollow_puri(190, 160),
                "round puri with its top broken open"),
        Picture("Puri_dish_Masala_puri.png", 190, 160,
                food.hollow_puri(190, 160, p.MASALA, None,
                                 food.heap_of("potato", 52, 95, 62, 30, 8, 6, 9)),
                "round puri filled with masala"),
        Picture("Puri_dish_Dahi4_prui.png", 200, 110,
                food.mound(100, 60, 90, 40, p.CURD, "#e6e0d0") +
                food.swirl(100, 56, 50, 14, 1.2, "#e6dcc8", 4), "curd on a round puri"),
        Picture("Eat.png", 80, 80, bite(), "bite shape: where it is opaque a bite is taken"),
    ]
    pics += [in_big_bowl(f"Bowl_Big_1_Mix{i}.png", 0, 0, 320, 130, mixture(i),
                         "mixture, " + ("not yet stirred" if i == 1 else
                                        "finished masala" if i == 9 else f"stirring frame {i}"))
             for i in range(1, 10)]
    pics += [Picture(f"{kind}_Part.png", 56, 56,
                     food.heap_of(piece, 60 + i, 28, 28, 10, 8, 3, 16),
                     f"pieces of {what} falling into the big bowl")
             for i, (kind, piece, what) in enumerate(
                 (("Aloo", "potato", "potato"), ("Chana", "chana", "chickpea"),
                  ("Onion", "onion", "onion"), ("kothambari", "leaf", "coriander")))]
    for f in (1, 2, 3):
        pics.append(liquid_in_water_bowl(f"pani1_{f}.png", p.PANI[f], p.PANI_DARK[f],
                                         f"flavoured water {f}"))
        pics.append(spoon_load(f"Pani_Spoon{f}.png", p.PANI[f], p.PANI_DARK[f],
                               f"flavoured water {f}"))
        pics.append(Picture(f"Puri_dish_pani{f}_prui.png", 190, 160,
                            food.hollow_puri(190, 160, p.PANI[f], None),
                            f"round puri filled with flavoured water {f}"))
    return pics
