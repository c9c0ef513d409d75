/*
 * Drives the game from its entry point through the loading screen to the main menu, stepping the
 * engine frame by frame. The tests read the outcome from the running scene, the recorded audio
 * calls, the settings file and the trace, whose events carry their moment. Most start with
 * launch(), which makes a new engine; tests that launch several times call finish() between
 * rounds.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/game_application.h"
#include "engine/platform/sdl/sdl_settings_file.h"
#include "engine/settings.h"
#include "kit/level_index.h"
#include "kit/scene_manager.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/settings_file.h"

namespace {

// The ASSERTs in these helpers leave only the helper when they fail, so the calling test still
// runs on.
class LaunchTest : public harness::SceneTest<> {
  protected:
    // Plays the platform's part: the entry point, then launch finished.
    void launch(eng::Size window = {1136, 640},
                const std::string& assetDir = CHAAT_SOURCE_DIR "/assets") {
        makeEngine(window, assetDir);
        GameEntryPoint();
        ASSERT_NE(gameApplication(), nullptr);
        ASSERT_TRUE(gameApplication()->onLaunchFinished());
    }
    static void storeSoundOn(std::optional<bool> value) {
        // No value means the settings file is left without the key, as on a first launch.
        if (!value) return;
        ASSERT_TRUE(harness::storeSetting(settingsPath(), "SoundOn", *value));
    }
};

TEST_F(LaunchTest, EveryLaunchStoresSoundOnAndLoopsTheMusic) {
    for (std::optional<bool> stored :
         {std::optional<bool>{}, std::optional<bool>{false}, std::optional<bool>{true}}) {
        SCOPED_TRACE(stored ? (*stored ? "stored on" : "stored off") : "nothing stored");
        storeSoundOn(stored);
        // Any value other than 1 would do: it shows that the launch itself sets the dish, as
        // checked below.
        Level_Index = 3;
        launch();
        EXPECT_TRUE(harness::storedSetting(settingsPath(), "SoundOn", false));
        ASSERT_FALSE(recorder->calls().empty());
        // The music has to be the last audio call of the launch; a sound played after it would
        // fail this test.
        const auto& music = recorder->calls().back();
        EXPECT_EQ(music.op, "music-play");
        EXPECT_NE(music.path.find("MainSound.mp3"), std::string::npos);
        EXPECT_TRUE(music.loop);
        EXPECT_TRUE(engine->audio().isBackgroundMusicPlaying());
        EXPECT_EQ(Level_Index, 1);
        ASSERT_NE(engine->stage().view(), nullptr);
        EXPECT_EQ(engine->stage().view()->title(), "Chaat Corner");
        EXPECT_EQ(sceneName(), "LoadingScreen");
        finish();
    }
}

// The loading screen's two pictures are decoded on the helper threads while the window
// opens, so its first frame has only to wait for any still on their way; without helpers
// that frame decodes them itself.
TEST_F(LaunchTest, TheLoadingScreensPicturesAreOnTheirWayBeforeItsFirstFrame) {
    launch();
    // A reference, so the checks after the frame read the counts as they stand then.
    const eng::PictureFeed::Counts& counts = engine->pictureFeed().counts();
    const bool helpers = engine->workers().hasHelpers();
    // Each of the two pictures is counted once: both ahead with helpers, or both for the frame
    // without.
    EXPECT_EQ(counts.ahead, helpers ? 2u : 0u);
    runner->frame();
    EXPECT_EQ(counts.forFrames, helpers ? 0u : 2u);
    EXPECT_EQ(counts.unforeseen, 0u);
    for (const char* file : {"Loddig_bg.png", "Title.png"})
        EXPECT_TRUE(engine->textures().lookAhead(file)->hasPixels()) << file;
}

TEST_F(LaunchTest, MainMenuFollowsTheLoadingScreenAfterTwoAndAHalfSeconds) {
    for (eng::Size window : {eng::Size{1136, 640}, eng::Size{2272, 640}, eng::Size{1024, 768}}) {
        SCOPED_TRACE(window.width);
        launch(window);
        eng::Node* title = node("title");
        ASSERT_NE(title, nullptr);
        // The title stands in the middle of the window: a 1024 x 768 window gives 568 * 1024 /
        // 1136 = 512 across and 320 * 768 / 640 = 384 up.
        EXPECT_FLOAT_EQ(title->position().x, 568 * window.width / 1136);
        EXPECT_FLOAT_EQ(title->position().y, 320 * window.height / 640);
        // A touch does not hurry the title along.
        wait(1);
        tap({window.width / 2, window.height / 2});
        // The switch asked for at 2.5 s is made as the next frame starts.
        waitUntil(2.5_s);
        EXPECT_EQ(sceneName(), "LoadingScreen");
        runner->frame();
        EXPECT_EQ(sceneName(), "MainMenu");
        // The trace gives the switch the time 2.5 s, although the scene still read LoadingScreen
        // when the wait reached that moment.
        EXPECT_EQ(trace.where("scene", {{"name", "MainMenu"}}).first(), 2.5_s);
        EXPECT_EQ(trace.where("scene", {{"name", "MainMenu"}}).count(), 1u);
        // MainMenu::init makes one of these calls; the other comes from elsewhere in the launch.
        EXPECT_EQ(trace.where("bridge", {{"call", "BannerHide"}}).count(), 2u);
        finish();
    }
}

TEST_F(LaunchTest, BackgroundFreezesTimersAndForegroundResumesThem) {
    launch();
    wait(1);
    gameApplication()->onEnterBackground();
    EXPECT_FALSE(engine->stage().animating());
    // Far longer than the 1.5 s the timer has left, so a timer still running would have switched
    // the scene.
    wait(10);
    EXPECT_EQ(sceneName(), "LoadingScreen");
    gameApplication()->onEnterForeground();
    EXPECT_TRUE(engine->stage().animating());
    // 1 s before the pause, 10 s in the background and the remaining 1.5 s make 12.5 s.
    waitUntil(12.5_s);
    EXPECT_EQ(sceneName(), "LoadingScreen");
    runner->frame();
    EXPECT_EQ(sceneName(), "MainMenu");
    EXPECT_EQ(trace.where("scene", {{"name", "MainMenu"}}).first(), 12.5_s);
    // The music is left alone both ways.
    for (const auto& call : recorder->calls()) EXPECT_NE(call.op, "music-pause");
    EXPECT_TRUE(engine->audio().isBackgroundMusicPlaying());
}

TEST_F(LaunchTest, WithoutAnyAssetsTheRoadGoesOn) {
    launch({1136, 640}, "/nonexistent/chaat-assets");
    wait(2.6);
    EXPECT_EQ(sceneName(), "MainMenu");
    // The menu takes touches about 4.5 s after it opens, so by now the tap on the play button's
    // resting place is not simply ignored.
    wait(5);
    // Nothing has a size, so a touch finds nothing to press.
    tap({568, 198});
    // A press that had landed would open the dish choice after 0.9 s, so one second is enough to
    // rule it out.
    wait(1);
    EXPECT_EQ(sceneName(), "MainMenu");
    EXPECT_TRUE(trace.where("missing-asset", {{"file", "Title.png"}}).any());
}

// The game traces its own steps and dish from the launch on, whoever plays it.
TEST_F(LaunchTest, TheLaunchTracesTheDishItSetsAndTheKitchenSteps) {
    Level_Index = 3;
    launch();
    runner->frame();
    // The whole list is compared: the 3 set before the launch must not show up in the trace.
    EXPECT_EQ(trace.where("level").values<int>("value"), std::vector<int>{1});
    EXPECT_EQ(trace.where("level").ticks(), std::vector<eng::Ticks>{1_frames});
    EXPECT_FALSE(trace.where("step").any()) << "no kitchen scene yet";
    // Goes straight to the kitchen, past the menu and the dish choice, to get the first step
    // event.
    SceneManager::OnPlayArea();
    runner->frame();
    EXPECT_EQ(trace.where("step").events(),
              std::vector<harness::Json>{R"({"ev":"step","stepIndex":0,"dragMode":0})"_json});
    EXPECT_EQ(trace.where("step").ticks(), std::vector<eng::Ticks>{2_frames});
}

TEST_F(LaunchTest, SecondEntryPointReplacesTheApplication) {
    makeEngine();
    GameEntryPoint();
    GameEntryPoint();
    ASSERT_NE(gameApplication(), nullptr);
    // Launch is finished once, after both entry calls, on the application the second one left in
    // place.
    EXPECT_TRUE(gameApplication()->onLaunchFinished());
    EXPECT_EQ(sceneName(), "LoadingScreen");
}

}  // namespace
