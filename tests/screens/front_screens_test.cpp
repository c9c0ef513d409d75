#include <gtest/gtest.h>

#include "app/launch_fixture.h"
#include "kit/dish.h"
#include "kit/level_index.h"
#include "kit/scene_layer.h"
#include "kit/scene_manager.h"

namespace {

class FrontScreensTest : public FrontTest {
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
    double opened = 0;
};

struct MenuButtonCase {
    const char* button;
    const char* bridge;
};

class MainMenuButtons : public FrontScreensTest,
                        public ::testing::WithParamInterface<MenuButtonCase> {};

TEST_P(MainMenuButtons, IgnoredDuringTheOpeningThenReachTheApp) {
    openMainMenu();
    EXPECT_EQ(timesOf(bridgeLine("BannerHide")).size(), 1u);
    wait(4.4);
    tapNode(GetParam().button);
    EXPECT_TRUE(timesOf(bridgeLine(GetParam().bridge)).empty());
    EXPECT_TRUE(timesOf(soundLine("PlayButton.mp3")).empty());
    wait(0.15);
    const double t = tapNode(GetParam().button);
    EXPECT_NEAR(firstTimeOf(bridgeLine(GetParam().bridge)), t, kNear);
    EXPECT_NEAR(firstTimeOf(soundLine("PlayButton.mp3")), t, kNear);
    wait(2);
    EXPECT_EQ(sceneName(), "MainMenu");
}

INSTANTIATE_TEST_SUITE_P(Buttons, MainMenuButtons,
                         ::testing::Values(MenuButtonCase{"moreButton", "MoreGame"},
                                           MenuButtonCase{"likeButton", "RateGame"}));

TEST_F(FrontScreensTest, PlayLeadsToTheDishChoiceAfterItsBurst) {
    openMainMenu();
    wait(4.6);
    // The play button has reached its place and touch is on.
    EXPECT_NEAR(node("playButton")->position().y, 198, 0.01);
    const eng::Vec2 at = node("playButton")->position();
    const double t = tapNode("playButton");
    wait(0.45);
    const std::string burst = R"("ev":"particle","file":"explosion_0.plist","x":)" +
                              eng::formatNumber(at.x) + R"(,"y":)" + eng::formatNumber(at.y);
    EXPECT_NEAR(firstTimeOf(burst), t + 0.4, kNear);
    EXPECT_EQ(sceneName(), "MainMenu");
    wait(0.6);
    EXPECT_EQ(sceneName(), "LevelScreen");
    EXPECT_NEAR(firstTimeOf(sceneLine("LevelScreen")), t + 0.9, 2 * kFrame);
    EXPECT_EQ(timesOf(bridgeLine("BannerHide")).size(), 2u);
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
    auto* menu =
        dynamic_cast<kit::SceneLayer*>(engine->stage().runningScene()->children()[0].get());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->particle, burst);
    wait(2.9);
    EXPECT_NE(node("particle"), nullptr);
    wait(0.2);
    EXPECT_EQ(node("particle"), nullptr);
    EXPECT_EQ(menu->particle, nullptr);
}

TEST_F(FrontScreensTest, DishChoiceIgnoresTouchesForItsOpening) {
    openLevelScreen();
    EXPECT_EQ(timesOf(bridgeLine("BannerHide")).size(), 1u);
    Level_Index = kit::kPaniPuri;
    wait(1.2);
    tapNode("dishButton2");
    wait(1.2);
    EXPECT_EQ(Level_Index, kit::kPaniPuri);
    EXPECT_EQ(sceneName(), "LevelScreen");
}

struct DishCase {
    std::vector<const char*> buttons;  // touched one after the other, 0.2 s apart
    kit::Dish dish;
};

class DishChoice : public FrontScreensTest, public ::testing::WithParamInterface<DishCase> {};

TEST_P(DishChoice, TheLastDishTouchedIsCooked) {
    openLevelScreen();
    wait(1.35);
    Level_Index = 0;
    struct Touched {
        eng::Vec2 at;
        double t;
    };
    std::vector<Touched> touched;
    for (const char* button : GetParam().buttons) {
        const eng::Vec2 at = node(button)->position();
        touched.push_back({at, tapNode(button)});
        wait(0.2);
    }
    wait(1);
    EXPECT_EQ(Level_Index, GetParam().dish);
    EXPECT_EQ(timesOf(sceneLine("PlayArea")).size(), 1u);
    EXPECT_NEAR(firstTimeOf(sceneLine("PlayArea")), touched.front().t + 0.9, 2 * kFrame);
    // Each burst shows where its button was when touched, even mid-slide or mid-breath.
    for (const Touched& k : touched) {
        const std::string burst = R"("ev":"particle","file":"explosion_0.plist","x":)" +
                                  eng::formatNumber(k.at.x) + R"(,"y":)" +
                                  eng::formatNumber(k.at.y);
        EXPECT_NEAR(firstTimeOf(burst, k.t), k.t + 0.4, kNear);
    }
}

INSTANTIATE_TEST_SUITE_P(Touches, DishChoice,
                         ::testing::Values(DishCase{{"dishButton1"}, kit::kPaniPuri},
                                           DishCase{{"dishButton2"}, kit::kDahiPuri},
                                           DishCase{{"dishButton3"}, kit::kSevPuri},
                                           DishCase{{"dishButton1", "dishButton3"}, kit::kSevPuri},
                                           DishCase{{"dishButton3", "dishButton2", "dishButton1"},
                                                    kit::kPaniPuri}));

TEST_F(FrontScreensTest, BackLeadsToAFreshMainMenu) {
    openLevelScreen();
    wait(1.35);
    const double t = tapNode("backButton");
    EXPECT_NEAR(firstTimeOf(soundLine("PlayButton.mp3")), t, kNear);
    wait(2 * kFrame);
    EXPECT_EQ(sceneName(), "MainMenu");
    // Its opening starts again: touch is off and the play button is below the screen.
    EXPECT_LT(node("playButton")->position().y, 0);
    wait(1);
    tapNode("moreButton");
    EXPECT_TRUE(timesOf(bridgeLine("MoreGame")).empty());
}

}  // namespace
