/*
 * Gives the picture files of each screen as a ScenePictures list. Entries carry a file name and no
 * step range.
 */
#include "screens/level_screen.h"
#include "screens/loading_screen.h"
#include "screens/main_menu.h"

// The screens have no steps: each shows all its pictures for as long as it runs.

kit::ScenePictures LoadingScreen::pictures() {
    // LaunchTest counts exactly these two, so a change here changes its numbers.
    return kit::ScenePictures{}.add({{"Loddig_bg.png"}, {"Title.png"}});
}

kit::ScenePictures MainMenu::pictures() {
    // Keep in line with kRows, the cook's animation and buildTitle: the second and third cook
    // frames appear only in the animation, and the title only in buildTitle.
    return kit::ScenePictures{}.add({{"BG_Level.png"},
                                     {"Table_1.png"},
                                     {"Char_Anim_01.png"},
                                     {"Char_Anim_02.png"},
                                     {"Char_Anim_03.png"},
                                     {"Panipuri.png"},
                                     {"Savepuri.png"},
                                     {"PLay_BT.png"},
                                     {"BT_More.png"},
                                     {"Splash_Like.png"},
                                     {"Title.png"}});
}

kit::ScenePictures LevelScreen::pictures() {
    return kit::ScenePictures{}.add(
        {{"BG_Level.png"}, {"Level_1.png"}, {"Level_2.png"}, {"Level_3.png"}, {"BT_Back.png"}});
}
