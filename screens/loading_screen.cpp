#include "screens/loading_screen.h"

#include "bridge/interface_jni.h"
#include "engine/actions.h"
#include "kit/scene_manager.h"

namespace {
constexpr double kShownSeconds = 2.5;
}  // namespace

bool LoadingScreen::init() {
    if (!initKit()) return false;
    background = makeBackground("background", "Loddig_bg.png", 0);
    title = makeSprite("title", "Title.png", GetPositionMin({568, 320}), minScale, 2);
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
