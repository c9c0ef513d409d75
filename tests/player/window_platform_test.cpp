/*
 * Closes the game's window in seven scenes in turn and checks that the live loop returns and the
 * stored music setting is right. Each case launches the game, opens its scene, switches the music
 * off if that scene is a kitchen, and then queues a quit event. The setting is read from the file
 * after closeGame().
 */
#include "player/window_platform.h"

#include <gtest/gtest.h>

#include "engine/platform/sdl/sdl_settings_file.h"
#include "kit/kitchen_scene.h"
#include "kit/scene_manager.h"
#include "player/game_window.h"
#include "player/run_loop.h"
#include "tests/support/settings_file.h"

namespace {

// The window closed in the middle of any scene: the program ends, and the one setting keeps
// what the child last chose.
TEST_F(GameWindow, ClosingTheWindowInAnySceneEndsWithTheSettingKept) {
    const struct {
        const char* scene;
        void (*open)();
        bool kitchen;  // the child switches the music off there first
    } cases[] = {
        {"LoadingScreen", nullptr, false},
        {"MainMenu", &SceneManager::OnMainMenu, false},
        {"LevelScreen", &SceneManager::OnLevelScreen, false},
        {"PlayArea", &SceneManager::OnPlayArea, true},
        {"PaniPuri", &SceneManager::OnPaniPuri, true},
        {"DahiPuri", &SceneManager::OnDahiPuri, true},
        {"SevPuri", &SceneManager::OnSevPuri, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        launch(false);
        // LoadingScreen has no opener because the launch itself leads there.
        if (c.open) c.open();
        ASSERT_TRUE(playUntilScene(c.scene, 1));
        if (c.kitchen) {
            auto* kitchen = running<kit::KitchenScene>();
            ASSERT_NE(kitchen, nullptr);
            play(5.1);
            click(onScreen(kitchen->settingButton));
            play(1.25);
            click(onScreen(kitchen->musicButton));
            ASSERT_FALSE(engine->settings().getBool("SoundOn", true));
        }
        // Queued before the loop starts, so runLiveLoop has to pick it up and return by itself; if
        // it missed the event, the test would hang.
        SDL_Event closed{};
        closed.type = SDL_QUIT;
        ASSERT_EQ(SDL_PushEvent(&closed), 1) << SDL_GetError();
        runLiveLoop(*platform, *engine, *gameApplication(), nullptr);
        closeGame();
        EXPECT_EQ(harness::storedSetting(settingsPath(), "SoundOn", !c.kitchen), !c.kitchen);
        finish();
    }
}

}  // namespace
