#include "kit/kitchen_scene.h"

namespace kit {
namespace {

// The wall and the work top, the task pop-up's dim (each scene says when it sets a task), the
// advertisement overlay (over the opening only), the drop targets' picture (never shown), the
// salt shaker, the drag probe (never shown), the next button, the task pop-up, the hint hand
// and the menu bar.
// clang-format off
constexpr ScenePicture kFramePictures[] = {
    {"BG_1.png"},
    {"Table_1.png"},
    {"BG_CompleteQuestion.png"},
    {"Loddig_bg.png", kSceneStart, kSceneStart},
    {"Title.png", kSceneStart, kSceneStart},
    {"Hotdog_bread_1.png", kNeverShown},
    {"Salt.png"},
    {"Dummy_1_1.png", kNeverShown},
    {"BT_Next_Screen.png"},
    {"Alert_Task.png"},
    {"Hand.png"},
    {"BT_setting.png"},
    {"BT_Back.png"},
    {"BT_On_Music.png"},
    {"BT_Off_Music.png"},
    {"BT_like.png"},
    {"BT_Share.png"},
};
// clang-format on

}  // namespace

ScenePictures KitchenScene::framePictures() {
    ScenePictures frame;
    frame.add(kFramePictures);
    return frame;
}

}  // namespace kit
