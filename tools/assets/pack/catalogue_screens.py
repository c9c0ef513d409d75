"""Pictures of the front screens and of the frame every kitchen scene shares."""

from __future__ import annotations

from . import buttons as b
from . import characters as c
from . import palette as p
from . import scenery as s
from .picture import Picture


def pictures():
    round_icons = [
        ("BT_setting.png", p.TEAL, "#23907e", b.gear, "menu bar: gear that opens and closes the bar"),
        ("BT_Back.png", p.ORANGE, "#d9741a", b.arrow_right,
         "menu bar and dish screen: back arrow, drawn pointing right because the game mirrors it"),
        ("BT_On_Music.png", p.PURPLE, p.PURPLE_DARK, b.note, "menu bar: music is on (a note)"),
        ("BT_Off_Music.png", "#9aa3b0", "#6f7886", lambda cc, ss: b.note(cc, ss, True),
         "menu bar: music is off (a struck-out note)"),
        ("BT_like.png", p.PINK, p.PINK_DARK, b.heart, "menu bar: heart, rate the game"),
        ("BT_Share.png", p.BLUE, p.BLUE_DARK, b.share, "menu bar: share"),
    ]
    pics = [
        Picture("Loddig_bg.png", 1136, 640, s.loading_backdrop(),
                "full-screen mint sunburst behind the title while a scene opens"),
        Picture("BG_Level.png", 1136, 640, s.menu_backdrop(),
                "full-screen yellow sunburst of the main menu and the dish choice"),
        Picture("BG_CompleteQuestion.png", 1136, 640, s.dim(),
                "full-screen see-through dark layer behind pop-ups and the stove's knob; the "
                "kitchen stays in view beneath it"),
        Picture("Title.png", 480, 230, c.title(), "the words Chaat Corner on a pink badge"),
        Picture("Alert_Task.png", 458, 292, s.task_board(),
                "purple task board; its white text sits at its centre (229, 146), inside the "
                "dashed frame, which is centred there too"),
        Picture("Hand.png", 110, 130, s.hint_hand(), "pointing hint hand"),
        Picture("PLay_BT.png", 230, 230, b.round_button(230, p.GREEN, p.GREEN_DARK, b.play),
                "big green play button"),
        Picture("BT_More.png", 72, 72, b.round_button(72, p.BLUE, p.BLUE_DARK, b.grid),
                "main menu: more games (four tiles); small enough to stay clear of the top edge "
                "at the place the menu gives it"),
        Picture("Splash_Like.png", 96, 96, b.round_button(96, p.PINK, p.PINK_DARK, b.heart),
                "main menu: heart, rate the game"),
        Picture("BT_Next_Screen.png", 78, 78,
                b.round_button(78, p.GREEN, p.GREEN_DARK, b.arrow_right),
                "next button: arrow to the right; small enough to stay clear of the right edge "
                "at the place the kitchen scenes give it"),
        Picture("BT_Reset.png", 100, 100,
                b.round_button(100, p.ORANGE, "#d9741a", b.circular_arrow),
                "pani phase: start the water choice again"),
        Picture("BT_Eat Again.png", 300, 100,
                b.pill(300, 100, p.GREEN, p.GREEN_DARK, "Eat Again", 34, b.circular_arrow),
                "button that brings the eaten plate back"),
        Picture("Panipuri.png", 360, 220, c.plate_of("pani", 360, 220),
                "main menu: a plate of pani puris"),
        Picture("Savepuri.png", 360, 220, c.plate_of("sev", 360, 220),
                "main menu: a plate of sev puris"),
        Picture("Level_1.png", 330, 420, c.dish_card("pani", "Pani Puri", p.GREEN, p.GREEN_DARK),
                "dish button: Pani Puri"),
        Picture("Level_2.png", 330, 420, c.dish_card("dahi", "Dahi Puri", p.BLUE, p.BLUE_DARK),
                "dish button: Dahi Puri"),
        Picture("Level_3.png", 330, 420, c.dish_card("sev", "Sev Puri", p.ORANGE, "#d9741a"),
                "dish button: Sev Puri"),
    ]
    pics += [Picture(name, 84, 84, b.round_button(84, col, dark, icon), desc)
             for name, col, dark, icon, desc in round_icons]
    pics += [Picture(f"Char_Anim_0{i + 1}.png", c.COOK_W, 380, c.cook(i),
                     f"main menu cook, frame {i + 1} of 3 (waving, blinking)") for i in range(3)]
    return pics
