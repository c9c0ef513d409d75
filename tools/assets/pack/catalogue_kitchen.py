"""Pictures of the puri kitchen: dough, rolling, frying."""

from __future__ import annotations

import math

from . import food
from . import objects as o
from . import palette as p
from . import scenery as s
from . import svg
from . import vessels as v
from .picture import Picture, child_view, sibling_view

BOWL_W, BOWL_H = 380, 280
# The game scales the drop zone 0.65 x 0.5 and centres it above its target (the bowls, the
# board, the pan), so it must be tall to reach down past each target's foot. Its width is the
# targets' own (360 as scaled), since the game also puts it up to 33 design units off their
# middle: the pan's far side must still count there, and a drop beside the near side miss.
ZONE_W, ZONE_H = 554, 1480
DISH_MARGIN = 20
KNOB = 420
MIX_SPOON = (330, 286)


# The oil bottle (110 x 250) and its mouth, the middle of the neck's top (y up).
BOTTLE = (110, 250)
BOTTLE_MOUTH = (55, 225)
# The oil stream is a child of the bottle at OIL_STREAM_PLACE, turned 80 degrees clockwise; the
# bottle pours turned 80 degrees back, so the stream hangs straight down. Its picture is wide
# enough to reach from there to the mouth.
OIL_STREAM = (140, 150)
OIL_STREAM_PLACE = (-15, 267)


def oil_mouth_in_stream():
    """The bottle's mouth in the stream's picture, from its top left."""
    dx, dy = BOTTLE_MOUTH[0] - OIL_STREAM_PLACE[0], BOTTLE_MOUTH[1] - OIL_STREAM_PLACE[1]
    turn = math.radians(80)  # into the stream's frame, turned 80 degrees clockwise
    x = dx * math.cos(turn) - dy * math.sin(turn)
    y = dx * math.sin(turn) + dy * math.cos(turn)
    return OIL_STREAM[0] / 2 + x, OIL_STREAM[1] / 2 - y


def in_mix_bowl(name, x, y, w, h, body, what):
    """A layer inside the dough bowl, a child placed at (x, y) in the bowl's own space."""
    return Picture(name, w, h, body, f"{what}; child of the dough bowl at ({x}, {y})",
                   child_view(BOWL_H, x, y, (0.5, 0.5), w, h))


def dough_mix(frame):
    # The dough's foot covers the whole water surface beneath it, so no water shows under it.
    parts = [svg.ellipse(190, 165, 146, 33, p.DOUGH, p.DOUGH_DARK, width=3),
             food.mound(190, 142, 140, 48, p.DOUGH, p.DOUGH_DARK)]
    if frame != 2:
        parts.append(food.specks(frame, 190, 140, 110, 30, 26, p.FLOUR, 4))
        parts.append(food.swirl(190, 140, 110, 32, 1.6, p.DOUGH_DARK, 5, phase=frame * 2.1))
    else:
        parts.append(food.swirl(190, 136, 70, 20, 1.2, p.DOUGH_DARK, 4))
    return "".join(parts)


def bubbles(frame):
    pts = ((16, 30, 9), (34, 18, 7), (52, 32, 10), (30, 38, 5)) if frame == 0 else \
        ((20, 22, 8), (40, 34, 9), (56, 20, 6), (12, 38, 5))
    return "".join(svg.circle(x, y, r, p.WHITE, stroke="#e0a92a", width=2.5,
                              extra='fill-opacity="0.7"') for x, y, r in pts)


def pictures():
    mb = v.MIX_BOWL
    pics = [
        Picture("BG_1.png", 1136, 640, s.kitchen_wall(), "full-screen kitchen wall with window"),
        Picture("Table_1.png", s.COUNTER_W, s.COUNTER_H, s.counter(),
                f"wooden work top, its edge {s.COUNTER_TOP} px below the picture's clear top; "
                "wide and deep enough that the main menu's evenly scaled counter still fills a "
                "wide or a tall screen"),
        Picture("Flour.png", 170, 220, o.bag(170, 220, p.BLUE, p.BLUE_DARK, "FLOUR"),
                "closed flour bag"),
        Picture("Flour2.png", 170, 220,
                o.bag(170, 220, p.BLUE, p.BLUE_DARK, "FLOUR", open_top=True, spill=p.FLOUR),
                "the flour bag opened for pouring"),
        Picture("Salt.png", 90, 170, o.shaker(90, 170), "salt shaker"),
        Picture("Suji_Flour.png", 160, 210, o.bag(160, 210, p.ORANGE, "#c7661a", "SUJI"),
                "semolina bag"),
        Picture("cup1_Desk.png", 130, 170, v.CUP.whole() +
                food.liquid_surface(75, 44, 50, 12, p.WATER, p.WATER_DARK),
                "water cup standing in the ingredient line-up", (10, 0, 130, 170)),
        Picture("cup2_0.png", 150, 170, v.CUP.back(), "water cup, back layer"),
        Picture("cup2_water.png", 116, 44, food.liquid_surface(75, 44, 50, 12, p.WATER,
                                                                p.WATER_DARK),
                "water in the cup; sits between the cup layers at the same place",
                (17, 22, 116, 44)),
        Picture("cup2_1.png", 150, 170, v.CUP.front(p.BLUE), "water cup, front layer"),
        Picture("water1.png", 110, 230, o.stream(110, 230, p.WATER, p.WATER_DARK, 0, start_x=100),
                "water falling from the cup into the bowl; it leaves the tipped cup's mouth at "
                "the top right and lands in the middle of the bowl"),
        Picture("Bowl_pan1.png", BOWL_W, BOWL_H, mb.back(),
                "dough bowl, back layer; its contents are children at its middle (190, 140)"),
        Picture("Bowl_pan2.png", BOWL_W, BOWL_H, mb.front(p.STEEL_DARK, rim=True),
                "dough bowl, front layer with the near half of its rim; drawn over the contents "
                "and the stirring spoon at the same place"),
        in_mix_bowl("Pan1_Flour.png", 190, 140, 260, 110,
                    food.mound(190, 146, 110, 42, p.FLOUR, "#e8dcc0"), "flour heap"),
        in_mix_bowl("Pan1_Salt.png", 190, 160, 120, 50,
                    food.specks(11, 190, 122, 48, 14, 40, p.SALT, 3.5) +
                    food.specks(12, 190, 122, 48, 14, 20, "#d6dde6", 2), "salt grains"),
        in_mix_bowl("Pan1_suji.png", 190, 160, 170, 60,
                    food.specks(13, 190, 122, 70, 18, 70, p.SUJI, 3.5) +
                    food.specks(14, 190, 122, 70, 18, 30, "#d9b56a", 2.5), "semolina grains"),
        in_mix_bowl("Pan1_Water.png", 190, 120, 300, 90,
                    food.liquid_surface(190, 162, 140, 30, p.WATER, p.WATER_DARK), "water"),
        Picture("Mix_tool1.png", *MIX_SPOON, o.wooden_spoon(*MIX_SPOON),
                "wooden mixing spoon, held at its middle, on the handle; drawn slanting so that "
                "it stands upright in the bowl as the game turns it to stir"),
        Picture("Mix_tool2.png", *MIX_SPOON, o.wooden_spoon(*MIX_SPOON, True),
                "wooden spoon while stirring, coated with dough"),
        Picture("Rolling_Bord.png", 400, 260, o.rolling_board(400, 260), "round rolling board"),
        Picture("Flour_golla_1.png", 110, 90, food.dough_ball(110, 90), "dough ball"),
        Picture("Flour_golla_3.png", 150, 100,
                food.flat_puri(150, 100, p.DOUGH, p.DOUGH_DARK), "rolled raw puri"),
        Picture("Dish.png", 280 + 2 * DISH_MARGIN, 160 + 2 * DISH_MARGIN,
                svg.group([food.plate(280, 160)], f"translate({DISH_MARGIN},{DISH_MARGIN})"),
                f"dish that holds the three puris; {DISH_MARGIN} px of clear margin round the "
                "plate let a puri dropped on its rim count"),
        Picture("Stove.png", 520, 270, o.stove(),
                "stove; the pan stands on the grate of the burner on its top, knob panel below"),
        Picture("Stove_BT_1.png", KNOB, KNOB, o.knob_face(KNOB, False),
                "stove knob up close, big enough for a small finger: off"),
        Picture("Stove_BT_2.png", KNOB, KNOB, o.knob_face(KNOB, True),
                "stove knob up close, big enough for a small finger: on"),
        Picture("Stove_BT_BG_1.png", 190, 64, o.knob_panel(190, 64, False),
                "knob panel on the stove: off"),
        Picture("Stove_BT_BG_2.png", 190, 64, o.knob_panel(190, 64, True),
                "knob panel on the stove: on"),
        Picture("pan1.png", 440, 220, v.KADAI.back() + v.kadai_handles(),
                "frying pan, back layer with its handles"),
        Picture("pan2.png", 440, 220, v.KADAI.front(), "frying pan, front layer"),
        Picture("pan_oil2.png", 330, 120,
                food.liquid_surface(224, 104, 158, 54, p.OIL, p.OIL_DARK),
                "oil in the pan; stands 4 right and 6 up of the pan's centre",
                sibling_view(440, 220, 4, 6, 330, 120)),
        Picture("Oil.png", *BOTTLE, o.bottle(*BOTTLE), "oil bottle, closed"),
        Picture("OilMain.png", *BOTTLE, o.bottle(*BOTTLE, cap=False),
                "oil bottle, open for pouring; its mouth at the top middle"),
        Picture("Tool1.png", 400, 300, v.ladle_handle() + v.LADLE.back() + v.ladle_mesh(),
                "frying ladle, back layer; the game holds it near its top right corner, where "
                "its red grip is"),
        Picture("Tool2.png", 400, 300, v.LADLE.front(), "frying ladle, front rim layer"),
        Picture("Sev_Puri.png", 120, 90,
                food.frying_flat_puri(120, 90, "#e39a34", "#a85a18", seed=3),
                "flat puri fried golden brown, a deeper gold than the third frying stage (sev "
                "puri dish, whose puris stay flat); drawn high in its picture to float above "
                "the pan's front rim"),
        Picture("Timer.png", 130, 60, s.timer(),
                "frying clock display; its digits at (65, 30), the middle of its screen"),
        Picture("Hotdog_bread_1.png", ZONE_W, ZONE_H,
                svg.rect(8, 8, ZONE_W - 16, ZONE_H - 16, p.WHITE, r=40, stroke=p.PINK, width=8,
                         extra='fill-opacity="0.25" stroke-dasharray="24 16"'),
                f"invisible drop zone; scaled 0.65 x 0.5 it is {ZONE_W * 0.65:.0f} x "
                f"{ZONE_H * 0.5:.0f}: as wide as the bowls, the board and the pan, so with the "
                "fingertip a drop anywhere on them counts and a drop beside them misses even "
                "where the zone stands a little off their middle, and tall enough to reach from "
                "where the game puts it, above the target, past the target's foot"),
        Picture("Dummy_1_1.png", 60, 60, svg.circle(30, 30, 26, p.PINK, stroke=p.WHITE, width=4,
                                                    extra='fill-opacity="0.5"'),
                "invisible probe under the finger; about a fingertip (60 x 60) so small, "
                "imprecise fingers still reach the drop zone"),
    ]
    pics += [in_mix_bowl(f"Pan1_Mix_0{i + 1}.png", 190, 140, 300, 120, dough_mix(i),
                         "stirred dough" if i != 1 else "the dough (also the finished dough)")
             for i in range(3)]
    pics += [Picture(f"Rorring_0{i + 1}.png", 380, 80, o.rolling_pin(380, 80, i),
                     f"rolling pin, rolling frame {i + 1} of 2") for i in range(2)]
    pics += [Picture(f"stove{i + 2}.png", 200, 90, o.flame(200, 90, i),
                     f"burner flame, frame {i + 1} of 2; the fire stands on the burner 44 px "
                     "down the picture and licks the pan's bottom") for i in range(2)]
    pics += [Picture(f"Bubble_0{i + 1}.png", 70, 50, bubbles(i),
                     f"oil bubbles round a frying puri, frame {i + 1} of 2") for i in range(2)]
    pics += [Picture(f"burger_oil_ani_0{i + 1}.png", *OIL_STREAM,
                     o.poured_stream(*OIL_STREAM, p.OIL, p.OIL_DARK, i, oil_mouth_in_stream()),
                     f"oil poured from the bottle's mouth, frame {i + 1} of 3; child of the "
                     "bottle at (-15, 267), turned 80 degrees there, its top right at the mouth")
             for i in range(3)]
    # Raw and flat, then each stage rounder and a deeper gold than the last, so that the
    # child sees the puris fry: pale dough, light gold, gold, toasted golden brown.
    stages = [(0.0, p.PURI_PALE, p.DOUGH_DARK, 0), (0.35, "#fbdc7c", "#e2a63a", 2),
              (0.68, "#f2b43c", "#c8741e", 5), (1.0, "#d7802a", "#9a4e14", 9)]
    pics += [Picture(f"pan_Puri{i + 1}.png", 120, 90,
                     food.puffed_puri(120, 90, puff, top, edge, spots, seed=i),
                     f"puri frying, stage {i + 1} of 4; drawn high in its picture to float "
                     "above the pan's front rim")
             for i, (puff, top, edge, spots) in enumerate(stages)]
    return pics
