/*
 * Runs the dish choice as a chain of one-shot timers, then waits for a touch. init builds the
 * sprites and starts the middle button; Load_Btn, Load_Btn_1 and Load_Btn_2 each schedule the next
 * stage, and the last turns touch on. TouchOnSprite either goes back to the menu or hands a row of
 * kDishButtons to dishPressed, which stores the dish in Level_Index and ends in the row's go
 * method.
 */
#include "screens/level_screen.h"

#include "bridge/interface_jni.h"
#include "engine/actions.h"
#include "engine/engine.h"
#include "kit/level_index.h"
#include "kit/scene_manager.h"
#include "kit/sprite_rows.h"
#include "screens/dish_buttons.h"

using namespace kit::row_words;

namespace {

using S = LevelScreen;
using Row = kit::SpriteRow<LevelScreen>;

constexpr const char* kClickSound = "PlayButton.mp3";

// The dish buttons wait off screen, each beyond its own edge.
// clang-format off
constexpr Row kRows[] = {
    {&S::background,  "background",  "BG_Level.png", {},          WindowCentre, 1, Stretch, 0},
    {&S::dishButton1, "dishButton1", "Level_1.png",  {-212, 260}, Design,       1, Min,     5},
    {&S::dishButton2, "dishButton2", "Level_2.png",  {554, -260}, Design,       1, Min,     5},
    {&S::dishButton3, "dishButton3", "Level_3.png",  {1400, 260}, Design,       1, Min,     5},
};
constexpr Row kBackButtonRows[] = {
    Row{&S::backButton, "backButton", "BT_Back.png", {70, 570}, Design, 1, Min, 0}.mirrored(),
};
// clang-format on

}  // namespace

bool LevelScreen::init() {
    if (!initKit()) return false;
    buildRows(kRows);
    // The rows must be built first: the button members are null until then. Only the middle button
    // starts here, the outer two follow in Load_Btn.
    const screens::DishButtonRow& middle = screens::kDishButtons[1];
    (this->*middle.button)
        ->runAction(eng::easeBackInOut(eng::moveTo(1, GetPositionMin(middle.home))));
    scheduleOnce(
        "Load_Btn", [this](float dt) { Load_Btn(dt); }, 0.4);
    TouchEnable(false);
    buildRows(kBackButtonRows);
    InterfaceJNI::BannerHide();
    return true;
}

void LevelScreen::Load_Btn(float) {
    for (int i : {0, 2}) {
        const screens::DishButtonRow& row = screens::kDishButtons[i];
        (this->*row.button)
            ->runAction(eng::easeBackInOut(eng::moveTo(1, GetPositionMin(row.home))));
    }
    // The middle slide began 0.4 seconds ago and lasts 1, so Load_Btn_1 runs as it ends.
    scheduleOnce(
        "Load_Btn_1", [this](float dt) { Load_Btn_1(dt); }, 0.6);
}

void LevelScreen::Load_Btn_1(float) {
    dishButton2->runAction(
        eng::sequence(eng::scaleTo(0.2, 0.9f * minScale, minScale), eng::scaleTo(0.2, minScale)));
    scheduleOnce(
        "Load_Btn_2", [this](float dt) { Load_Btn_2(dt); }, 0.3);
}

// Runs about 0.4 + 0.6 + 0.3 = 1.3 seconds after init. A full breath takes twice the row's
// breathe, so 4, 3.4 and 2.8 seconds, and the buttons drift out of step.
void LevelScreen::Load_Btn_2(float) {
    TouchEnable(true);
    for (const screens::DishButtonRow& row : screens::kDishButtons)
        (this->*row.button)
            ->runAction(eng::repeatForever(eng::sequence(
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
    // Tested first and left with a return, so one touch can't both go back and choose a dish.
    if (backButton->boundingBox().contains(touchPoint)) {
        backButton->runAction(
            eng::sequence(eng::scaleTo(0.15, 0.85f * minScale), eng::scaleTo(0.15, minScale)));
        CallSound(kClickSound);
        SceneManager::OnMainMenu();
        return;
    }
    for (const screens::DishButtonRow& row : screens::kDishButtons) {
        if ((this->*row.button)->boundingBox().contains(touchPoint)) {
            dishPressed(row);
            return;
        }
    }
}

// The dish is stored at once, but the kitchen opens only when the sequence ends, 0.2 + 0.2 + 0.5 =
// 0.9 seconds later.
void LevelScreen::dishPressed(const screens::DishButtonRow& row) {
    eng::audio().stopAllEffects();
    CallSound(kClickSound);
    Level_Index = row.dish;
    eng::Sprite* button = this->*row.button;
    // The burst goes where the button was when touched, even mid-breath.
    const eng::Vec2 at = button->position();
    const auto go = row.go;
    button->runAction(
        eng::sequence(eng::scaleTo(0.2, 0.9f * minScale), eng::scaleTo(0.2, minScale),
                      eng::call([this, at] { CallPartical(at, "explosion_0.plist"); }),
                      eng::delay(0.5), eng::call([this, go] { (this->*go)(); })));
}
