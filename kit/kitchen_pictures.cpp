#include "kit/kitchen_scene.h"

namespace kit {

// The wall and the work top, the salt shaker, the drag probe and the drop targets' picture,
// the next button, the task pop-up, the hint hand, the menu bar and the advertisement overlay.
std::vector<std::string> KitchenScene::framePictures() {
    return {"BG_1.png",       "Table_1.png",     "BG_CompleteQuestion.png",
            "Loddig_bg.png",  "Title.png",       "Hotdog_bread_1.png",
            "Salt.png",       "Dummy_1_1.png",   "BT_Next_Screen.png",
            "Alert_Task.png", "Hand.png",        "BT_setting.png",
            "BT_Back.png",    "BT_On_Music.png", "BT_Off_Music.png",
            "BT_like.png",    "BT_Share.png"};
}

}  // namespace kit
