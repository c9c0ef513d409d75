#include <gtest/gtest.h>

#include "app/launch_fixture.h"
#include "engine/platform/sdl/sdl_settings_file.h"
#include "engine/settings.h"
#include "kit/frame_steps.h"
#include "kit/kitchen_scene.h"
#include "kit/praise_cycle.h"

namespace {

// The frame-only kitchen's own steps: one with the delayed pop-up, one with no pop-up.
enum : int { kPopUpStep = 2, kQuietStep = 5 };

// A kitchen with nothing but the frame: it notes when the frame hands over to it.
class FrameKitchen : public kit::KitchenScene {
  public:
    const char* className() const override { return "FrameKitchen"; }
    static inline bool interstitial = true;

    void CallAllItem() override { lineUps.push_back(now()); }
    void InstructionCallAfter() override { afters.push_back(now()); }
    void Eat_Puri() override { eats.push_back(now()); }
    void TouchOnSprite() override {
        if (TouchOnMenu()) return;
        stepTouches.push_back(now());
    }

    std::vector<double> lineUps, afters, eats, stepTouches;

  protected:
    bool init() override {
        if (!initKitchen()) return false;
        buildNextButtons();
        buildTaskPopup();
        buildHintHand();
        buildMenuBarAndOverlay();
        return true;
    }
    bool requestsInterstitial() const override { return interstitial; }
    bool instructionFor(int step, Instruction& out) const override {
        if (step == kPopUpStep)
            out = {"Add ingredient into \nPan and Mix it..", true, "say_add_ingredients.mp3"};
        else if (step == kit::FrameStep::kTapToEat)
            out = {"Tap to Eat...", false, "say_tap_to_eat.mp3"};
        else
            return false;
        return true;
    }

  private:
    static double now() { return eng::ticksToSeconds(eng::stage().now()); }
};

class KitchenFrameTest : public FrontTest {
  protected:
    void TearDown() override {
        kitchen.reset();
        FrameKitchen::interstitial = true;
        FrontTest::TearDown();
    }

    void start(eng::Size window = {1136, 640}) {
        makeEngine(window);
        kitchen = kit::SceneLayer::create<FrameKitchen>();
        ASSERT_NE(kitchen, nullptr);
        auto scene = eng::Scene::create(kitchen->className());
        scene->addChild(kitchen);
        engine->stage().runWithScene(scene);
    }
    // Past the advertisement break, touch on.
    void startOpen(eng::Size window = {1136, 640}) {
        start(window);
        wait(5.1);
        ASSERT_TRUE(kitchen->touchListener->enabled());
    }

    eng::Vec2 slot(int k) const { return kitchen->GetPositionMin({70.0f + 90 * k, 570}); }
    eng::Vec2 onScreen(eng::Vec2 layerPoint) const { return kitchen->toWorldSpace(layerPoint); }
    double tapSprite(eng::Sprite* s) { return tap(onScreen(s->boundingBox().center())); }
    bool touchOn() const { return kitchen->touchListener->enabled(); }
    std::vector<eng::Sprite*> items() const {
        return {kitchen->backButton, kitchen->musicButton, kitchen->likeButton,
                kitchen->shareButton};
    }
    void expectItemsAt(const std::vector<int>& slots) const {
        auto all = items();
        for (size_t i = 0; i < all.size(); ++i) {
            EXPECT_FLOAT_EQ(all[i]->position().x, slot(slots[i]).x) << all[i]->name();
            EXPECT_FLOAT_EQ(all[i]->position().y, slot(slots[i]).y) << all[i]->name();
        }
    }
    void openBar() {
        tapSprite(kitchen->settingButton);
        wait(1.25);
        ASSERT_EQ(kitchen->menuOpen, 1);
        ASSERT_TRUE(touchOn());
    }

    // The pop-up's words are said once, as speech, `frames` after the board's opening sound
    // (0.4 s of the board's own time; the trace rounds to milliseconds).
    void expectSpokenOnce(const std::string& file, double opened, int frames) {
        const std::vector<double> said = timesOf(soundLine(file));
        ASSERT_EQ(said.size(), 1u) << file;
        EXPECT_NEAR(said.front() - opened, frames * kFrame, 0.0015) << file;
        int speech = 0;
        for (const auto& call : recorder->calls())
            speech += call.op == "speech" && call.path.ends_with("/" + file);
        EXPECT_EQ(speech, 1) << file;
    }

    std::shared_ptr<FrameKitchen> kitchen;
};

TEST_F(KitchenFrameTest, AdvertisementBreakHoldsTouchForFiveSeconds) {
    for (bool interstitial : {true, false}) {
        SCOPED_TRACE(interstitial);
        FrameKitchen::interstitial = interstitial;
        start();
        EXPECT_EQ(timesOf(bridgeLine("IntertialCall")).size(), interstitial ? 1u : 0u);
        wait(1);
        EXPECT_TRUE(kitchen->loadingBackdrop->visible());
        EXPECT_TRUE(kitchen->loadingTitle->visible());
        tapSprite(kitchen->settingButton);
        wait(3.8);
        EXPECT_TRUE(kitchen->lineUps.empty());
        EXPECT_FALSE(touchOn());
        EXPECT_EQ(kitchen->menuOpen, 0);

        wait(0.3);
        ASSERT_EQ(kitchen->lineUps.size(), 1u);
        EXPECT_NEAR(kitchen->lineUps.front(), 5.0, kNear);
        EXPECT_TRUE(touchOn());
        EXPECT_FALSE(kitchen->loadingBackdrop->visible());
        EXPECT_FALSE(kitchen->loadingTitle->visible());
        EXPECT_EQ(kitchen->loadingTitle->runningActionCount(), 0u);
        EXPECT_EQ(kitchen->adsShown, 1);
        TearDown();
        lines.clear();
    }
}

TEST_F(KitchenFrameTest, BarOpensInOnePointTwoAndClosesOutermostFirstInOnePointFive) {
    startOpen();
    const double opened = tapSprite(kitchen->settingButton);
    EXPECT_EQ(kitchen->menuOpen, 1);
    EXPECT_FALSE(touchOn());
    wait(1.2 - 2 * kFrame);
    EXPECT_FALSE(touchOn());
    wait(3 * kFrame);
    EXPECT_TRUE(touchOn());
    EXPECT_NEAR(firstTimeOf(R"("ev":"touch","enabled":true)", opened), opened + 1.2, kNear);
    expectItemsAt({1, 2, 3, 4});

    const double closing = tapSprite(kitchen->settingButton);
    EXPECT_EQ(kitchen->menuOpen, 0);
    // Half-way through the second hop only the share button has left its slot.
    wait(0.45);
    EXPECT_LT(kitchen->shareButton->position().x, slot(4).x);
    EXPECT_GT(kitchen->shareButton->position().x, slot(3).x);
    EXPECT_FLOAT_EQ(kitchen->likeButton->position().x, slot(3).x);
    EXPECT_FLOAT_EQ(kitchen->musicButton->position().x, slot(2).x);
    EXPECT_FLOAT_EQ(kitchen->backButton->position().x, slot(1).x);
    wait(1.5 - 0.45 - 2 * kFrame);
    EXPECT_FALSE(touchOn());
    wait(3 * kFrame);
    EXPECT_TRUE(touchOn());
    EXPECT_NEAR(firstTimeOf(R"("ev":"touch","enabled":true)", closing), closing + 1.5, kNear);
    expectItemsAt({0, 0, 0, 0});
    EXPECT_TRUE(kitchen->stepTouches.empty());
}

struct ItemCase {
    const char* button;
    const char* bridge;  // empty: no call
};

class BarItems : public KitchenFrameTest, public ::testing::WithParamInterface<ItemCase> {
  protected:
    eng::Sprite* button() const {
        return static_cast<eng::Sprite*>(kitchen->findByName(GetParam().button));
    }
};

TEST_P(BarItems, CloseAnOpenBarAfterTheirAction) {
    startOpen();
    openBar();
    const double t = tapSprite(button());
    EXPECT_EQ(kitchen->menuOpen, 0);
    EXPECT_GE(firstTimeOf(R"("ev":"sound-stop-all")", t), 0);
    EXPECT_NEAR(firstTimeOf(soundLine("PlayButton.mp3"), t), t, kNear);
    if (*GetParam().bridge) {
        EXPECT_NEAR(firstTimeOf(bridgeLine(GetParam().bridge), t), t, kNear);
    }
    wait(1.55);
    expectItemsAt({0, 0, 0, 0});
    EXPECT_TRUE(touchOn());
    EXPECT_TRUE(kitchen->stepTouches.empty());
}

TEST_P(BarItems, OpenAClosedBar) {
    startOpen();
    // Uncover the item: everything tested before it moves away from the bar.
    for (eng::Sprite* s :
         {kitchen->settingButton, kitchen->likeButton, kitchen->shareButton, kitchen->backButton}) {
        if (s == button()) break;
        s->setPosition(-1000, -1000);
    }
    tapSprite(button());
    EXPECT_EQ(kitchen->menuOpen, 1);
    wait(1.25);
    EXPECT_TRUE(touchOn());
    EXPECT_TRUE(kitchen->stepTouches.empty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, BarItems,
                         ::testing::Values(ItemCase{"likeButton", "RateGame"},
                                           ItemCase{"shareButton", "Share"},
                                           ItemCase{"musicButton", ""}));

TEST_F(KitchenFrameTest, BackLeavesForTheDishChoiceFromEitherBarState) {
    for (bool open : {true, false}) {
        SCOPED_TRACE(open);
        startOpen();
        if (open) {
            openBar();
        } else {
            for (eng::Sprite* s :
                 {kitchen->settingButton, kitchen->likeButton, kitchen->shareButton})
                s->setPosition(-1000, -1000);
        }
        const double t = tapSprite(kitchen->backButton);
        EXPECT_NEAR(firstTimeOf(bridgeLine("IntertialCall"), t), t, kNear);
        wait(2 * kFrame);
        EXPECT_EQ(sceneName(), "LevelScreen");
        EXPECT_TRUE(kitchen->stepTouches.empty());
        TearDown();
        lines.clear();
    }
}

TEST_F(KitchenFrameTest, MusicTwiceReturnsSettingAndPicture) {
    for (bool stored : {true, false}) {
        SCOPED_TRACE(stored);
        {
            eng::Settings before(eng::openSettingsFile(settingsPath()));
            before.setBool("SoundOn", stored);
            ASSERT_TRUE(before.flush());
        }
        startOpen();
        // Entering shows what the setting holds.
        EXPECT_EQ(kitchen->musicButton->imageName(),
                  stored ? "BT_On_Music.png" : "BT_Off_Music.png");
        openBar();
        tapSprite(kitchen->musicButton);
        EXPECT_EQ(engine->settings().getBool("SoundOn", !stored), !stored);
        EXPECT_EQ(eng::Settings(eng::openSettingsFile(settingsPath())).getBool("SoundOn", stored),
                  !stored);
        EXPECT_EQ(kitchen->musicButton->imageName(),
                  stored ? "BT_Off_Music.png" : "BT_On_Music.png");
        EXPECT_EQ(engine->audio().isBackgroundMusicPlaying(), !stored);
        wait(1.55);
        openBar();
        tapSprite(kitchen->musicButton);
        EXPECT_EQ(eng::Settings(eng::openSettingsFile(settingsPath())).getBool("SoundOn", !stored),
                  stored);
        EXPECT_EQ(kitchen->musicButton->imageName(),
                  stored ? "BT_On_Music.png" : "BT_Off_Music.png");
        EXPECT_EQ(engine->audio().isBackgroundMusicPlaying(), stored);
        TearDown();
        lines.clear();
    }
}

TEST_F(KitchenFrameTest, DelayedPopUpEndsAfterFivePointTwo) {
    startOpen();
    kitchen->stepIndex = kPopUpStep;
    const double t = now();
    kitchen->InstructionCall();
    EXPECT_FALSE(touchOn());
    EXPECT_EQ(kitchen->taskLabel->text(), "Add ingredient into \nPan and Mix it..");
    wait(0.8 + kFrame);
    EXPECT_TRUE(kitchen->taskDim->visible());
    const double opened = firstTimeOf(soundLine("pop_up_open.mp3"), t);
    EXPECT_NEAR(opened, t + 0.8, kNear);
    wait(0.75);
    EXPECT_FLOAT_EQ(kitchen->taskBoard->scale(), kitchen->minScale);
    wait(5.2 - 1.55 - 2 * kFrame);
    EXPECT_TRUE(kitchen->taskDim->visible());
    EXPECT_FALSE(touchOn());
    EXPECT_TRUE(kitchen->afters.empty());
    wait(3 * kFrame);
    EXPECT_FALSE(kitchen->taskDim->visible());
    EXPECT_FLOAT_EQ(kitchen->taskBoard->scale(), 0.0f);
    EXPECT_TRUE(touchOn());
    ASSERT_EQ(kitchen->afters.size(), 1u);
    EXPECT_NEAR(kitchen->afters.front(), t + 5.2, kNear);
    EXPECT_NEAR(firstTimeOf(soundLine("pop_up_close.mp3"), t), t + 4.5, kNear);
    EXPECT_TRUE(kitchen->eats.empty());
    expectSpokenOnce("say_add_ingredients.mp3", opened, 24);
}

TEST_F(KitchenFrameTest, ImmediatePopUpEatsAtFourPointFourAndDimsUntilFive) {
    startOpen();
    kitchen->stepIndex = kit::FrameStep::kTapToEat;
    const double t = now();
    kitchen->InstructionCall();
    EXPECT_EQ(kitchen->taskLabel->text(), "Tap to Eat...");
    wait(kFrame);
    EXPECT_TRUE(kitchen->taskDim->visible());
    const double opened = firstTimeOf(soundLine("pop_up_open.mp3"), t);
    EXPECT_NEAR(opened, t, kNear);
    wait(4.4);
    ASSERT_EQ(kitchen->eats.size(), 1u);
    EXPECT_NEAR(kitchen->eats.front(), t + 4.4, kNear);
    EXPECT_TRUE(touchOn());
    EXPECT_TRUE(kitchen->taskDim->visible());
    wait(0.6);
    EXPECT_FALSE(kitchen->taskDim->visible());
    EXPECT_TRUE(kitchen->afters.empty());
    // The board's first step already carries a frame of time on past the opening sound.
    expectSpokenOnce("say_tap_to_eat.mp3", opened, 23);
}

TEST_F(KitchenFrameTest, PopUpAtAnotherStepLeavesTouchAsItWas) {
    startOpen();
    for (bool on : {true, false}) {
        kitchen->TouchEnable(on);
        kitchen->stepIndex = kQuietStep;
        kitchen->InstructionCall();
        wait(6);
        EXPECT_EQ(touchOn(), on);
        EXPECT_FALSE(kitchen->taskDim->visible());
        EXPECT_EQ(kitchen->taskLabel->text(), "Add ingredient into Pam and Mix it..");
        EXPECT_TRUE(kitchen->afters.empty());
        EXPECT_TRUE(kitchen->eats.empty());
    }
}

TEST_F(KitchenFrameTest, HintHandSwingsAndNextButtonOpensStepEight) {
    startOpen();
    kitchen->HandMoveCall();
    wait(1.1 + kFrame);
    EXPECT_TRUE(kitchen->hintHand->visible());
    EXPECT_NEAR(kitchen->hintHand->position().x, 580, 10);
    wait(1.1);
    EXPECT_NEAR(kitchen->hintHand->position().x, 930, 10);
    kitchen->Show_Next();
    EXPECT_EQ(kitchen->stepIndex, kit::FrameStep::kShowNext);
    EXPECT_TRUE(kitchen->nextButton->visible());
}

TEST_F(KitchenFrameTest, PraiseWalksTheWholeCycleFromAnyStart) {
    start();
    for (int first : {1, 6, 11, 12, 13}) {
        SCOPED_TRACE(first);
        kitchen->praiseIndex = first;
        const size_t before = recorder->calls().size();
        for (int i = 0; i < 13; ++i) kitchen->RandomSound();
        EXPECT_EQ(kitchen->praiseIndex, first);
        const auto& calls = recorder->calls();
        ASSERT_EQ(calls.size(), before + 13);
        int excellent = 0;
        for (int i = 0; i < 13; ++i) {
            const std::string expected = kit::kPraiseCycle[(first - 1 + i) % 13];
            EXPECT_NE(calls[before + i].path.find(expected), std::string::npos) << i;
            EXPECT_EQ(calls[before + i].op, "speech") << "a word, so the music makes way";
            excellent += calls[before + i].path.find("excellent_01.mp3") != std::string::npos;
        }
        EXPECT_EQ(excellent, 2);
    }
    kitchen->praiseIndex = 14;
    const size_t before = recorder->calls().size();
    kitchen->RandomSound();
    EXPECT_EQ(recorder->calls().size(), before);
    EXPECT_EQ(kitchen->praiseIndex, 14);
}

TEST_F(KitchenFrameTest, PraiseStartsBetweenOneAndEleven) {
    start();
    std::vector<int> seen(14, 0);
    for (int i = 0; i < 300; ++i) seen.at(kit::SceneLayer::create<FrameKitchen>()->praiseIndex)++;
    EXPECT_EQ(seen[0] + seen[12] + seen[13], 0);
    for (int k = 1; k <= 11; ++k) EXPECT_GT(seen[k], 0) << k;
}

}  // namespace
