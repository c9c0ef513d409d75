#include "engine/actions.h"
#include "kit/kitchen_scene.h"
#include "kit/label_fit.h"

namespace kit {

namespace {
constexpr int kTaskDimZ = 20;
constexpr int kTaskBoardZ = 21;
constexpr int kTaskLabelZ = 22;
constexpr std::uint8_t kTaskDimOpacity = 190;
constexpr int kHintHandZ = 50000000;
// The menu bar stays over everything a scene plays with, the picture of a plate being eaten
// bite by bite (z 15) included, and under the task pop-up's dim.
constexpr int kMenuItemZ = 16;
constexpr int kSettingButtonZ = 17;
constexpr int kOverlayZ = 9999999;
// The board picture's dashed frame, inside its line, in the picture's own pixels (y up); the
// text keeps clear of the line by the margin.
constexpr eng::Rect kTaskTextFrame{{28, 32}, {402, 228}};
constexpr float kTaskTextMargin = 4;
}  // namespace

void KitchenScene::buildNextButtons() {
    const eng::Vec2 place = GetPositionMin({1095, 180});
    nextButtonStill = makeSprite("nextButtonStill", "BT_Next_Screen.png", place, minScale, 0);
    nextButtonStill->setVisible(false);
    nextButton = makeSprite("nextButton", "BT_Next_Screen.png", place, minScale, 0);
    nextButton->setVisible(false);
    nextButton->runAction(eng::repeatForever(
        eng::sequence(eng::scaleTo(0.5, 0.9f * minScale), eng::scaleTo(0.5, minScale))));
}

void KitchenScene::buildTaskPopup() {
    taskDim = makeBackground("taskDim", "BG_CompleteQuestion.png", kTaskDimZ);
    taskDim->setOpacity(kTaskDimOpacity);
    taskDim->setVisible(false);
    taskBoard =
        makeSprite("taskBoard", "Alert_Task.png", GetPositionMin({568, 320}), 0.0f, kTaskBoardZ);
    // In the board's own, unscaled coordinates: the middle of the board picture.
    taskLabel = makeLabel("taskLabel", "Add ingredient into Pan and Mix it..", 35, {229, 146},
                          kTaskLabelZ, taskBoard);
    fitTaskText();
}

void KitchenScene::fitTaskText() {
    fitLabel(*taskLabel, kTaskTextFrame, kTaskTextMargin);
}

void KitchenScene::buildHintHand() {
    hintHand = makeSprite("hintHand", "Hand.png", GetPositionMin({800, 235}), minScale, kHintHandZ);
    hintHand->setVisible(false);
}

void KitchenScene::buildMenuBarAndOverlay() {
    menuLayout = kMenuBarLayout;
    const eng::Vec2 home = menuSlot(0);
    settingButton = makeSprite("settingButton", "BT_setting.png", home, minScale, kSettingButtonZ);
    // The item buttons wait behind the setting button until the bar opens.
    backButton = makeSprite("backButton", "BT_Back.png", home, minScale, kMenuItemZ);
    backButton->setFlipX(true);
    // The picture says what the setting holds, from the moment the button appears.
    musicButton = makeSprite("musicButton", musicPicture(), home, minScale, kMenuItemZ);
    likeButton = makeSprite("likeButton", "BT_like.png", home, minScale, kMenuItemZ);
    shareButton = makeSprite("shareButton", "BT_Share.png", home, minScale, kMenuItemZ);
    for (eng::Sprite* item : {backButton, musicButton, likeButton, shareButton})
        item->setPosition(settingButton->position());
    menuOpen = 0;

    loadingBackdrop = makeBackground("loadingBackdrop", "Loddig_bg.png", kOverlayZ);
    loadingBackdrop->setVisible(false);
    loadingTitle =
        makeSprite("loadingTitle", "Title.png", GetPositionMin({568, 320}), minScale, kOverlayZ);
    loadingTitle->setVisible(false);
    adsShown = 0;
    Ads_LoadingCall();
}

eng::Vec2 KitchenScene::menuSlot(int k) const {
    return GetPositionMin(
        {static_cast<float>(menuLayout[kMenuOriginX] + menuLayout[kMenuStepX] * k),
         static_cast<float>(menuLayout[kMenuOriginY] + menuLayout[kMenuStepY] * k)});
}

}  // namespace kit
