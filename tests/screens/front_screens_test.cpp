/*
 * Plays the main menu and the dish choice on simulated time and checks when touches start to count
 * and where they lead. Each test opens a screen through SceneManager, waits, taps nodes by name
 * and reads the outcome from the trace: calls to the app, sounds, star bursts and scene changes.
 * The tick that tapNode returns is the base for the exact times expected afterwards.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "kit/level_index.h"
#include "kit/scene_layer.h"
#include "kit/scene_manager.h"
#include "tests/support/case_name.h"
#include "tests/support/scene_fixture.h"

namespace {

class FrontScreensTest : public harness::SceneTest<> {
  protected:
    void openMainMenu() {
        makeEngine();
        SceneManager::OnMainMenu();
        opened = now();
    }
    void openLevelScreen() {
        makeEngine();
        SceneManager::OnLevelScreen();
        opened = now();
    }
    // When the call to the app's Java part `call` was first made from `since` on.
    eng::Ticks bridged(const std::string& call, eng::Ticks since = 0) const {
        return trace.where("bridge", {{"call", call}}).since(since).first();
    }
    std::size_t bridgeCalls(const std::string& call) const {
        return trace.where("bridge", {{"call", call}}).count();
    }
    // When the first burst of stars at `at` came from `since` on.
    eng::Ticks burstAt(eng::Vec2 at, eng::Ticks since = 0) const {
        return trace.where("particle", {{"file", "explosion_0.plist"}, {"x", at.x}, {"y", at.y}})
            .since(since)
            .first();
    }
    eng::Ticks opened = 0;
};

struct MenuButtonCase {
    const char* button;
    const char* bridge;
};
void PrintTo(const MenuButtonCase& c, std::ostream* out) {
    *out << c.button;
}

class MainMenuButtons : public FrontScreensTest,
                        public ::testing::WithParamInterface<MenuButtonCase> {};

TEST_P(MainMenuButtons, IgnoredDuringTheOpeningThenReachTheApp) {
    openMainMenu();
    EXPECT_EQ(bridgeCalls("BannerHide"), 1u);
    // The two taps bracket the end of the opening: at 4.4 s a touch must still do nothing, and
    // 0.15 s later it must reach the app and play its sound in the same tick.
    wait(4.4);
    tapNode(GetParam().button);
    EXPECT_EQ(bridgeCalls(GetParam().bridge), 0u);
    EXPECT_EQ(heard("PlayButton.mp3"), harness::kNever);
    wait(0.15);
    const eng::Ticks t = tapNode(GetParam().button);
    EXPECT_EQ(bridged(GetParam().bridge), t);
    EXPECT_EQ(heard("PlayButton.mp3"), t);
    // Longer than the 0.9 s a scene switch takes, so a switch started by mistake would show.
    wait(2);
    EXPECT_EQ(sceneName(), "MainMenu");
}

INSTANTIATE_TEST_SUITE_P(Buttons, MainMenuButtons,
                         ::testing::Values(MenuButtonCase{"moreButton", "MoreGame"},
                                           MenuButtonCase{"likeButton", "RateGame"}),
                         [](const ::testing::TestParamInfo<MenuButtonCase>& info) {
                             return std::string(info.param.button);
                         });

TEST_F(FrontScreensTest, PlayLeadsToTheDishChoiceAfterItsBurst) {
    openMainMenu();
    wait(4.6);
    // The play button has reached its place and touch is on.
    EXPECT_NEAR(node("playButton")->position().y, 198, 0.01);
    // Read before the tap, as the burst is expected where the button stood when it was touched.
    const eng::Vec2 at = node("playButton")->position();
    const eng::Ticks t = tapNode("playButton");
    // The burst comes 0.4 s after the tap and the new scene at 0.9 s. Stopping at 0.45 s sees the
    // first without the second; another 0.6 s goes past both.
    wait(0.45);
    EXPECT_EQ(burstAt(at), t + 0.4_s);
    EXPECT_EQ(sceneName(), "MainMenu");
    wait(0.6);
    EXPECT_EQ(sceneName(), "LevelScreen");
    EXPECT_EQ(trace.where("scene", {{"name", "LevelScreen"}}).first(), t + 0.9_s);
    // One call from the menu's opening and one from the dish choice's.
    EXPECT_EQ(bridgeCalls("BannerHide"), 2u);
}

TEST_F(FrontScreensTest, MenuBurstsClearThemselvesAway) {
    openMainMenu();
    wait(4.6);
    tapNode("playButton");
    wait(0.41);
    eng::Node* burst = node("particle");
    ASSERT_NE(burst, nullptr);
    ASSERT_TRUE(node("playButton"));
    // Keep the menu up past the burst's life by taking the switch away.
    node("playButton")->stopAllActions();
    auto* menu = running();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->particle, burst);
    // The burst appeared at 0.4 s. It must still be there at about 3.31 s and be gone by about
    // 3.51 s, which puts its life near 3 s.
    wait(2.9);
    EXPECT_NE(node("particle"), nullptr);
    wait(0.2);
    EXPECT_EQ(node("particle"), nullptr);
    // The menu's own pointer has to be cleared along with the node, or it would go on pointing at
    // a burst that has left the scene.
    EXPECT_EQ(menu->particle, nullptr);
}

TEST_F(FrontScreensTest, DishChoiceIgnoresTouchesForItsOpening) {
    openLevelScreen();
    EXPECT_EQ(bridgeCalls("BannerHide"), 1u);
    // Set to a dish other than the one tapped, so a touch that got through would show as 2.
    Level_Index = 1;
    wait(1.2);
    tapNode("dishButton2");
    wait(1.2);
    EXPECT_EQ(Level_Index, 1);
    EXPECT_EQ(sceneName(), "LevelScreen");
}

struct DishCase {
    const char* name;
    std::vector<const char*> buttons;  // touched one after the other, 0.2 s apart
    int level;                         // Level_Index: 1 Pani Puri, 2 Dahi Puri, 3 Sev Puri
};
void PrintTo(const DishCase& c, std::ostream* out) {
    *out << c.name;
}

class DishChoice : public FrontScreensTest, public ::testing::WithParamInterface<DishCase> {};

TEST_P(DishChoice, TheLastDishTouchedIsCooked) {
    openLevelScreen();
    wait(1.35);
    // No dish has level 0, so the level checked below must come from these touches.
    Level_Index = 0;
    struct Touched {
        eng::Vec2 at;
        eng::Ticks t;
    };
    std::vector<Touched> touched;
    for (const char* button : GetParam().buttons) {
        const eng::Vec2 at = node(button)->position();
        touched.push_back({at, tapNode(button)});
        // Three touches 0.2 s apart still fall before the switch that the first one set for 0.9 s.
        wait(0.2);
    }
    wait(1);
    EXPECT_EQ(Level_Index, GetParam().level);
    EXPECT_EQ(trace.where("scene", {{"name", "PlayArea"}}).count(), 1u);
    // The first touch fixes the time and the last one the dish. In SevThenDahiThenPani the touches
    // come at about 0, 0.2 and 0.4 s, and PlayArea opens once, 0.9 s after the first, with level
    // 1.
    EXPECT_EQ(trace.where("scene", {{"name", "PlayArea"}}).first(), touched.front().t + 0.9_s);
    // Each burst shows where its button was when touched, even mid-slide or mid-breath.
    for (const Touched& k : touched) EXPECT_EQ(burstAt(k.at, k.t), k.t + 0.4_s);
}

INSTANTIATE_TEST_SUITE_P(
    Touches, DishChoice,
    ::testing::Values(DishCase{"PaniPuri", {"dishButton1"}, 1},
                      DishCase{"DahiPuri", {"dishButton2"}, 2},
                      DishCase{"SevPuri", {"dishButton3"}, 3},
                      DishCase{"PaniThenSev", {"dishButton1", "dishButton3"}, 3},
                      DishCase{
                          "SevThenDahiThenPani", {"dishButton3", "dishButton2", "dishButton1"}, 1}),
    harness::caseName<DishCase>);

TEST_F(FrontScreensTest, BackLeadsToAFreshMainMenu) {
    openLevelScreen();
    wait(1.35);
    const eng::Ticks t = tapNode("backButton");
    EXPECT_EQ(heard("PlayButton.mp3"), t);
    // Going back has no burst to wait for: two frames are enough, against 0.9 s for the play
    // button.
    runner->frames(2);
    EXPECT_EQ(sceneName(), "MainMenu");
    // Its opening starts again: touch is off and the play button is below the screen.
    EXPECT_LT(node("playButton")->position().y, 0);
    // Well inside the menu's opening of about 4.5 s, so this tap must be ignored as on a first
    // visit.
    wait(1);
    tapNode("moreButton");
    EXPECT_EQ(bridgeCalls("MoreGame"), 0u);
}

}  // namespace
