/*
 * Shows the backdrop and a pulsing title, then moves to the main menu on a timer, with no touch
 * needed.
 */
#include "screens/loading_screen.h"

#include "bridge/interface_jni.h"
#include "engine/actions.h"
#include "kit/scene_manager.h"
#include "kit/sprite_rows.h"

using namespace kit::row_words;

namespace {

using S = LoadingScreen;

// One pulse of the title takes 0.5 + 0.5 = 1 second, so about two and a half are seen.
constexpr double kShownSeconds = 2.5;

// clang-format off
constexpr kit::SpriteRow<LoadingScreen> kRows[] = {
    {&S::background, "background", "Loddig_bg.png", {},         WindowCentre, 1, Stretch, 0},
    {&S::title,      "title",      "Title.png",     {568, 320}, Design,       1, Min,     2},
};
// clang-format on

}  // namespace

bool LoadingScreen::init() {
    if (!initKit()) return false;
    buildRows(kRows);
    // Has to follow buildRows, which fills in title; the pulse has no end of its own.
    title->runAction(eng::repeatForever(
        eng::sequence(eng::scaleTo(0.5, 0.9f * minScale), eng::scaleTo(0.5, minScale))));
    InterfaceJNI::BannerHide();
    // Replacing the scene ends the timer, so it fires once.
    schedule(
        "CallMainMenu", [this](float dt) { CallMainMenu(dt); }, kShownSeconds);
    return true;
}

void LoadingScreen::CallMainMenu(float) {
    SceneManager::OnMainMenu();
}
