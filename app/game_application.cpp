#include "app/game_application.h"

#include "app/game_scenes.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "kit/background_music.h"
#include "kit/dish.h"
#include "kit/level_index.h"
#include "kit/scene_layer.h"
#include "kit/scene_pictures.h"
#include "kit/step_trace.h"
#include "screens/loading_screen.h"

namespace {
constexpr const char* kWindowTitle = "Chaat Corner";

std::unique_ptr<GameApplication>& applicationSlot() {
    static std::unique_ptr<GameApplication> slot;
    return slot;
}

// The layer of the scene the stage runs (null when none runs, or it is not one of ours).
kit::SceneLayer* runningLayer() {
    eng::Scene* scene = eng::stage().runningScene();
    if (!scene || scene->children().empty()) return nullptr;
    return dynamic_cast<kit::SceneLayer*>(scene->children().front().get());
}
}  // namespace

void GameEntryPoint() {
    eng::logDebug("main", "GameEntryPoint");
    registerGameScenes();
    applicationSlot() = std::make_unique<GameApplication>();
}

GameApplication* gameApplication() {
    return applicationSlot().get();
}

void GameExitPoint() {
    applicationSlot().reset();
    Level_Index = kit::kPaniPuri;
}

// 8-bit colour and alpha, a 24-bit depth and 8-bit stencil buffer, no multisampling.
eng::Application::ContextAttributes GameApplication::contextAttributes() const {
    return {8, 8, 8, 8, 24, 8, 0};
}

bool GameApplication::onLaunchFinished() {
    eng::Stage& stage = eng::stage();
    // The first frame's pictures and the game's font are readied on the helper threads while
    // the window opens.
    kit::decodePicturesNow(LoadingScreen::pictures().files());
    eng::fonts().openAhead(kit::kFontFile);
    if (!stage.view()) stage.openView(kWindowTitle);
    // Before the dish is chosen, so a launch that changes it says so.
    kit::traceStepsAndLevel(stage);
    kit::watchScenePictures(stage);
    Level_Index = 1;
    stage.setShowStats(false);
    stage.setFrameInterval(1.0 / 60.0);
    stage.runWithScene(kit::SceneLayer::createScene<LoadingScreen>());
    // Every launch starts with the music on, whatever the last run chose.
    eng::settings().setBool(kit::kSoundOnKey, true);
    eng::settings().flush();
    eng::audio().playBackgroundMusic(kit::kMusicFile, true);
    return true;
}

// The running scene hears of it first (a piece carried onto the menu bar goes home); then the
// frame loop stops. Silencing the sound while the app is away is the platform's part.
void GameApplication::onEnterBackground() {
    if (kit::SceneLayer* layer = runningLayer()) layer->onEnterBackground();
    eng::stage().stopAnimation();
}

void GameApplication::onEnterForeground() {
    eng::stage().startAnimation();
}
