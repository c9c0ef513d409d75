#include "screens/level_screen.h"

#include "bridge/interface_jni.h"
#include "engine/actions.h"
#include "engine/engine.h"
#include "kit/level_index.h"
#include "kit/scene_manager.h"
#include "screens/dish_buttons.h"

namespace {
constexpr const char* kClickSound = "PlayButton.mp3";
constexpr int kDishZ = 5;
}  // namespace

bool LevelScreen::init() {
    if (!initKit()) return false;
    background = makeBackground("background", "BG_Level.png", 0);
    eng::Sprite** members[3] = {&dishButton1, &dishButton2, &dishButton3};
    for (const screens::DishButtonRow& row : screens::kDishButtons)
        *members[row.dish - 1] =
            makeSprite(row.name, row.picture, GetPositionMin(row.start), minScale, kDishZ);
    dishButton2->runAction(
        eng::easeBackInOut(eng::moveTo(1, GetPositionMin(screens::kDishButtons[1].home))));
    scheduleOnce(
        "Load_Btn", [this](float dt) { Load_Btn(dt); }, 0.4);
    TouchEnable(false);
    backButton = makeSprite("backButton", "BT_Back.png", GetPositionMin({70, 570}), minScale, 0);
    backButton->setFlipX(true);
    InterfaceJNI::BannerHide();
    return true;
}

eng::Sprite* LevelScreen::dishButton(const screens::DishButtonRow& row) const {
    eng::Sprite* const buttons[3] = {dishButton1, dishButton2, dishButton3};
    return buttons[row.dish - 1];
}

void LevelScreen::Load_Btn(float) {
    for (int i : {0, 2}) {
        const screens::DishButtonRow& row = screens::kDishButtons[i];
        dishButton(row)->runAction(eng::easeBackInOut(eng::moveTo(1, GetPositionMin(row.home))));
    }
    scheduleOnce(
        "Load_Btn_1", [this](float dt) { Load_Btn_1(dt); }, 0.6);
}

void LevelScreen::Load_Btn_1(float) {
    dishButton2->runAction(
        eng::sequence(eng::scaleTo(0.2, 0.9f * minScale, minScale), eng::scaleTo(0.2, minScale)));
    scheduleOnce(
        "Load_Btn_2", [this](float dt) { Load_Btn_2(dt); }, 0.3);
}

void LevelScreen::Load_Btn_2(float) {
    TouchEnable(true);
    for (const screens::DishButtonRow& row : screens::kDishButtons)
        dishButton(row)->runAction(eng::repeatForever(eng::sequence(
            eng::scaleTo(row.breathe, 0.95f * minScale), eng::scaleTo(row.breathe, minScale))));
}

// The dish was recorded when its button was touched; every dish starts in the same kitchen.
void LevelScreen::Go_Level_1() {
    SceneManager::OnPlayArea();
}

void LevelScreen::Go_Level_2() {
    SceneManager::OnPlayArea();
}

void LevelScreen::Go_Level_3() {
    SceneManager::OnPlayArea();
}

void LevelScreen::TouchOnSprite() {
    if (backButton->boundingBox().contains(touchPoint)) {
        backButton->runAction(
            eng::sequence(eng::scaleTo(0.15, 0.85f * minScale), eng::scaleTo(0.15, minScale)));
        CallSound(kClickSound);
        SceneManager::OnMainMenu();
        return;
    }
    for (const screens::DishButtonRow& row : screens::kDishButtons) {
        if (dishButton(row)->boundingBox().contains(touchPoint)) {
            dishPressed(row);
            return;
        }
    }
}

void LevelScreen::dishPressed(const screens::DishButtonRow& row) {
    eng::audio().stopAllEffects();
    CallSound(kClickSound);
    Level_Index = row.dish;
    eng::Sprite* button = dishButton(row);
    // The burst goes where the button was when touched, even mid-breath.
    const eng::Vec2 at = button->position();
    void (LevelScreen::*const goes[3])() = {&LevelScreen::Go_Level_1, &LevelScreen::Go_Level_2,
                                            &LevelScreen::Go_Level_3};
    auto go = goes[row.dish - 1];
    button->runAction(
        eng::sequence(eng::scaleTo(0.2, 0.9f * minScale), eng::scaleTo(0.2, minScale),
                      eng::call([this, at] { CallPartical(at, "explosion_0.plist"); }),
                      eng::delay(0.5), eng::call([this, go] { (this->*go)(); })));
}
