/*
 * Lists the picture files of each scene; a picture added to a scene's rows or animations belongs
 * in its list here too.
 */
#include "screens/level_screen.h"
#include "screens/loading_screen.h"
#include "screens/main_menu.h"

std::vector<std::string> LoadingScreen::pictures() {
    return {"Loddig_bg.png", "Title.png"};
}

// Char_Anim_02.png and Char_Anim_03.png appear only in the cook's animation, not in the rows.
std::vector<std::string> MainMenu::pictures() {
    return {"BG_Level.png",     "Table_1.png",     "Char_Anim_01.png", "Char_Anim_02.png",
            "Char_Anim_03.png", "Panipuri.png",    "Savepuri.png",     "PLay_BT.png",
            "BT_More.png",      "Splash_Like.png", "Title.png"};
}

std::vector<std::string> LevelScreen::pictures() {
    return {"BG_Level.png", "Level_1.png", "Level_2.png", "Level_3.png", "BT_Back.png"};
}
