/*
 * Tests the frame that kitchen scenes share: the opening break, the sliding menu bar, the task
 * pop-up, the hint hand, the next button and the praise words. A bare scene overrides the frame's
 * hooks to note the tick of each call, so the tests can tell when the frame hands over as well as
 * whether it does. The fixture starts that scene, taps its sprites and advances time, then
 * compares sprite state, hook ticks, trace entries and recorded audio calls. Time moves only as a
 * test asks, which is why exact ticks can be expected.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include "engine/platform/sdl/sdl_settings_file.h"
#include "engine/settings.h"
#include "kit/frame_steps.h"
#include "kit/kitchen_scene.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/settings_file.h"

namespace {

// The frame-only kitchen's own steps: one with the delayed pop-up, one with no pop-up.
enum : int { kPopUpStep = 2, kQuietStep = 5 };

// A kitchen with nothing but the frame: it notes when the frame hands over to it.
class FrameKitchen : public kit::KitchenScene {
  public:
    const char* className() const override { return "FrameKitchen"; }
    // Static because the choice must be made before the scene exists; it therefore outlasts a
    // scene and is put back in the fixture's TearDown().
    static inline bool interstitial = true;

    // Each hook stores the clock instead of acting, so a list's size gives the number of calls and
    // its entries give their times.
    void CallAllItem() override { lineUps.push_back(eng::stage().now()); }
    void InstructionCallAfter() override { afters.push_back(eng::stage().now()); }
    void Eat_Puri() override { eats.push_back(eng::stage().now()); }
    void TouchOnSprite() override {
        // A touch the menu bar takes ends here, so an empty stepTouches proves that no press on
        // the bar leaked through to the step.
        if (TouchOnMenu()) return;
        stepTouches.push_back(eng::stage().now());
    }

    std::vector<eng::Ticks> lineUps, afters, eats, stepTouches;

  protected:
    bool init() override {
        // The parts are built only on a kitchen whose base setup succeeded; a failure is passed on
        // as this scene's own.
        if (!initKitchen()) return false;
        buildNextButtons();
        buildTaskPopup();
        buildHintHand();
        buildMenuBarAndOverlay();
        return true;
    }
    bool requestsInterstitial() const override { return interstitial; }
    // Returns false for a step without a pop-up and leaves out untouched. The flag in the middle
    // picks the delayed pop-up when true and the immediate one when false.
    bool instructionFor(int step, Instruction& out) const override {
        if (step == kPopUpStep)
            out = {"Add ingredient into \nPan and Mix it..", true, "say_add_ingredients.mp3"};
        else if (step == kit::FrameStep::kTapToEat)
            out = {"Tap to Eat...", false, "say_tap_to_eat.mp3"};
        else
            return false;
        return true;
    }
};

class KitchenFrameTest : public harness::SceneTest<FrameKitchen> {
  protected:
    // Looping tests also call this themselves to end a round, and the test framework calls it once
    // more at the end, so it must bear being run twice. It also sets interstitial back to true, so
    // a loop has to choose the value again before each start.
    void TearDown() override {
        FrameKitchen::interstitial = true;
        SceneTest::TearDown();
    }

    // Past the advertisement break, touch on.
    void startOpen(eng::Size window = harness::kDesignWindow) {
        start(window);
        // The break lasts 5 s; the extra 0.1 s puts the test clearly past its end.
        wait(5.1);
        ASSERT_TRUE(scene->touchListener->enabled());
    }

    // Places on the bar, 90 design units apart: slot 0 is at x = 70, where all items rest when the
    // bar is closed, and slot 4 at x = 70 + 360 = 430.
    eng::Vec2 slot(int k) const { return scene->GetPositionMin({70.0f + 90 * k, 570}); }
    eng::Vec2 onScreen(eng::Vec2 layerPoint) const { return scene->toWorldSpace(layerPoint); }
    // Treats the sprite's box as layer coordinates, so it suits sprites placed directly in the
    // scene. The returned tick is the base for later time checks.
    eng::Ticks tapSprite(eng::Sprite* s) { return tap(onScreen(s->boundingBox().center())); }
    bool touchOn() const { return scene->touchListener->enabled(); }
    // The order matters: expectItemsAt() pairs it index by index with its slots, so {1, 2, 3, 4}
    // means back nearest to the rest place and share farthest out.
    std::vector<eng::Sprite*> items() const {
        return {scene->backButton, scene->musicButton, scene->likeButton, scene->shareButton};
    }
    void expectItemsAt(const std::vector<int>& slots) const {
        auto all = items();
        for (size_t i = 0; i < all.size(); ++i) {
            EXPECT_FLOAT_EQ(all[i]->position().x, slot(slots[i]).x) << all[i]->name();
            EXPECT_FLOAT_EQ(all[i]->position().y, slot(slots[i]).y) << all[i]->name();
        }
    }
    void openBar() {
        tapSprite(scene->settingButton);
        // Opening takes 1.2 s, so touch is on again when this returns and the next tap can reach
        // an item.
        wait(1.25);
        ASSERT_EQ(scene->menuOpen, 1);
        ASSERT_TRUE(touchOn());
    }
    // The pop-up's words are heard once, and as speech, so that the music makes way.
    void expectSpokenOnce(const std::string& file) {
        // Counts over the whole life of the current engine, so a test must trigger the pop-up only
        // once before calling this.
        EXPECT_EQ(heardTicks(file).size(), 1u) << file;
        int spoken = 0;
        for (const auto& call : recorder->calls())
            spoken += call.op == "speech" && call.path.ends_with("/" + file);
        EXPECT_EQ(spoken, 1) << file;
    }
};

TEST_F(KitchenFrameTest, AdvertisementBreakHoldsTouchForFiveSeconds) {
    for (bool interstitial : {true, false}) {
        SCOPED_TRACE(interstitial);
        FrameKitchen::interstitial = interstitial;
        start();
        // The bridge call depends on the interstitial setting, but the 5 s break that follows is
        // expected in both rounds.
        EXPECT_EQ(trace.where("bridge", {{"call", "IntertialCall"}}).count(),
                  interstitial ? 1u : 0u);
        wait(1);
        EXPECT_TRUE(scene->loadingBackdrop->visible());
        EXPECT_TRUE(scene->loadingTitle->visible());
        // A press during the break must be lost, not kept for later; menuOpen is still 0 when it
        // is checked near the end of the break.
        tapSprite(scene->settingButton);
        wait(3.8);
        EXPECT_TRUE(scene->lineUps.empty());
        EXPECT_FALSE(touchOn());
        EXPECT_EQ(scene->menuOpen, 0);

        wait(0.3);
        ASSERT_EQ(scene->lineUps.size(), 1u);
        // An absolute time, which holds because each round starts a fresh engine whose clock
        // begins again.
        EXPECT_EQ(scene->lineUps.front(), 5_s);
        EXPECT_TRUE(touchOn());
        EXPECT_FALSE(scene->loadingBackdrop->visible());
        EXPECT_FALSE(scene->loadingTitle->visible());
        EXPECT_EQ(scene->loadingTitle->runningActionCount(), 0u);
        EXPECT_EQ(scene->adsShown, 1);
        TearDown();
    }
}

TEST_F(KitchenFrameTest, BarOpensInOnePointTwoAndClosesOutermostFirstInOnePointFive) {
    startOpen();
    const eng::Ticks opened = tapSprite(scene->settingButton);
    EXPECT_EQ(scene->menuOpen, 1);
    EXPECT_FALSE(touchOn());
    // Stops one frame short of the expected end and then runs a single frame, which pins the
    // switch to that very frame.
    waitUntil(opened + 1.2_s - 1_frames);
    EXPECT_FALSE(touchOn());
    runner->frame();
    EXPECT_TRUE(touchOn());
    EXPECT_EQ(trace.where("touch", {{"enabled", true}}).since(opened).first(), opened + 1.2_s);
    expectItemsAt({1, 2, 3, 4});

    // A position in the trace, not a tick: the entry that switched touch on after opening can bear
    // the same tick as the closing press, and a search by tick would find it first.
    const std::size_t beforeClosing = trace.size();
    const eng::Ticks closing = tapSprite(scene->settingButton);
    EXPECT_EQ(scene->menuOpen, 0);
    // Half-way through the second hop only the share button has left its slot.
    wait(0.45);
    EXPECT_LT(scene->shareButton->position().x, slot(4).x);
    EXPECT_GT(scene->shareButton->position().x, slot(3).x);
    EXPECT_FLOAT_EQ(scene->likeButton->position().x, slot(3).x);
    EXPECT_FLOAT_EQ(scene->musicButton->position().x, slot(2).x);
    EXPECT_FLOAT_EQ(scene->backButton->position().x, slot(1).x);
    waitUntil(closing + 1.5_s - 1_frames);
    EXPECT_FALSE(touchOn());
    runner->frame();
    EXPECT_TRUE(touchOn());
    EXPECT_EQ(trace.where("touch", {{"enabled", true}}).from(beforeClosing).first(),
              closing + 1.5_s);
    expectItemsAt({0, 0, 0, 0});
    EXPECT_TRUE(scene->stepTouches.empty());
}

// A step of the scene may switch touch back on while the bar moves, and a second press then
// sets the bar moving again mid-way: the bar ends as the last press says, as drawn, and touch
// comes back only when that last animation is over.
TEST_F(KitchenFrameTest, ABarSetMovingAgainMidWayEndsAsTheLastPressSays) {
    startOpen();
    tapSprite(scene->settingButton);  // opening
    scene->TouchEnable(true);         // the step's own animation ends
    wait(0.1);
    // With menuOpen at 1, a press on an item closes the bar even though the items have not reached
    // their slots yet.
    tapSprite(scene->musicButton);  // closing, from half-way
    scene->TouchEnable(true);
    wait(0.1);
    const std::size_t before = trace.size();
    const eng::Ticks last = tapSprite(scene->settingButton);  // opening again
    EXPECT_EQ(scene->menuOpen, 1);
    // Long enough for the two abandoned animations to have ended too. Had the first one stayed
    // alive, it would switch touch on about 1.0 s after the last press, and the second about 1.4 s
    // after it; the single entry at 1.2 s shows that both were dropped.
    wait(2);
    expectItemsAt({1, 2, 3, 4});
    EXPECT_EQ(trace.where("touch", {{"enabled", true}}).from(before).ticks(),
              std::vector<eng::Ticks>{last + 1.2_s});

    // And the next press closes it.
    tapSprite(scene->settingButton);
    EXPECT_EQ(scene->menuOpen, 0);
    wait(1.55);
    expectItemsAt({0, 0, 0, 0});
}

// One bar item that leaves the player in the kitchen. The button text serves both as the node name
// to look up and as the name of the test case.
struct ItemCase {
    const char* button;
    const char* bridge;  // empty: no call
};
void PrintTo(const ItemCase& c, std::ostream* out) {
    *out << c.button;
}

class BarItems : public KitchenFrameTest, public ::testing::WithParamInterface<ItemCase> {
  protected:
    eng::Sprite* button() const {
        // The cast is unchecked, so each name in the parameter list has to belong to a sprite.
        return static_cast<eng::Sprite*>(scene->findByName(GetParam().button));
    }
};

TEST_P(BarItems, CloseAnOpenBarAfterTheirAction) {
    startOpen();
    openBar();
    const eng::Ticks t = tapSprite(button());
    EXPECT_EQ(scene->menuOpen, 0);
    EXPECT_TRUE(trace.where("sound-stop-all").since(t).any());
    // The click is heard in the same tick as the stop of all sounds, so the stop must not swallow
    // it.
    EXPECT_EQ(heard("PlayButton.mp3", t), t);
    if (*GetParam().bridge) {
        EXPECT_EQ(trace.where("bridge", {{"call", GetParam().bridge}}).since(t).first(), t);
    }
    wait(1.55);
    expectItemsAt({0, 0, 0, 0});
    EXPECT_TRUE(touchOn());
    EXPECT_TRUE(scene->stepTouches.empty());
}

TEST_P(BarItems, OpenAClosedBar) {
    startOpen();
    // Uncover the item: everything tested before it moves away from the bar.
    for (eng::Sprite* s :
         {scene->settingButton, scene->likeButton, scene->shareButton, scene->backButton}) {
        // The items of a closed bar lie on one another, so the first one tested takes the press.
        // For shareButton the setting and like buttons are moved away; musicButton is not in the
        // list, so for it all four are.
        if (s == button()) break;
        s->setPosition(-1000, -1000);
    }
    tapSprite(button());
    // On a closed bar a press on an item opens the bar, just as the setting button would.
    EXPECT_EQ(scene->menuOpen, 1);
    wait(1.25);
    EXPECT_TRUE(touchOn());
    EXPECT_TRUE(scene->stepTouches.empty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, BarItems,
                         ::testing::Values(ItemCase{"likeButton", "RateGame"},
                                           ItemCase{"shareButton", "Share"},
                                           ItemCase{"musicButton", ""}),
                         [](const ::testing::TestParamInfo<ItemCase>& info) {
                             // Becomes part of the test's name, so the button names must be unique
                             // and hold only characters allowed there.
                             return std::string(info.param.button);
                         });

TEST_F(KitchenFrameTest, BackLeavesForTheDishChoiceFromEitherBarState) {
    for (bool open : {true, false}) {
        SCOPED_TRACE(open);
        startOpen();
        if (open) {
            openBar();
        } else {
            for (eng::Sprite* s : {scene->settingButton, scene->likeButton, scene->shareButton})
                s->setPosition(-1000, -1000);
        }
        const eng::Ticks t = tapSprite(scene->backButton);
        // The opening break has already made this same bridge call once, so only entries from the
        // press onwards count.
        EXPECT_EQ(trace.where("bridge", {{"call", "IntertialCall"}}).since(t).first(), t);
        runner->frames(2);
        EXPECT_EQ(sceneName(), "LevelScreen");
        EXPECT_TRUE(scene->stepTouches.empty());
        TearDown();
    }
}

TEST_F(KitchenFrameTest, MusicTwiceReturnsSettingAndPicture) {
    for (bool stored : {true, false}) {
        SCOPED_TRACE(stored);
        { ASSERT_TRUE(harness::storeSetting(settingsPath(), "SoundOn", stored)); }
        startOpen();
        // Entering shows what the setting holds.
        EXPECT_EQ(scene->musicButton->imageName(), stored ? "BT_On_Music.png" : "BT_Off_Music.png");
        openBar();
        tapSprite(scene->musicButton);
        EXPECT_EQ(engine->settings().getBool("SoundOn", !stored), !stored);
        // The new value must reach the settings file as well as the settings in memory checked
        // above.
        EXPECT_EQ(harness::storedSetting(settingsPath(), "SoundOn", stored), !stored);
        EXPECT_EQ(scene->musicButton->imageName(), stored ? "BT_Off_Music.png" : "BT_On_Music.png");
        EXPECT_EQ(engine->audio().isBackgroundMusicPlaying(), !stored);
        // The music press also closes the bar, which takes 1.5 s; the bar must be at rest before
        // it is opened for the second press.
        wait(1.55);
        openBar();
        tapSprite(scene->musicButton);
        EXPECT_EQ(harness::storedSetting(settingsPath(), "SoundOn", !stored), stored);
        EXPECT_EQ(scene->musicButton->imageName(), stored ? "BT_On_Music.png" : "BT_Off_Music.png");
        EXPECT_EQ(engine->audio().isBackgroundMusicPlaying(), stored);
        TearDown();
    }
}

// The times from the call: 0.8 s dim and opening whoosh, 1.2 s speech, 4.5 s closing sound, 5.2 s
// dim gone, touch on and InstructionCallAfter() run.
TEST_F(KitchenFrameTest, DelayedPopUpEndsAfterFivePointTwo) {
    startOpen();
    scene->stepIndex = kPopUpStep;
    const eng::Ticks t = now();
    scene->InstructionCall();
    EXPECT_FALSE(touchOn());
    EXPECT_EQ(scene->taskLabel->text(), "Add ingredient into \nPan and Mix it..");
    waitUntil(t + 0.8_s + 1_frames);
    EXPECT_TRUE(scene->taskDim->visible());
    EXPECT_EQ(heard("pop_up_open.mp3", t), t + 0.8_s);
    // By about 1.55 s the board has finished growing and stands at its full size, minScale.
    wait(0.75);
    EXPECT_FLOAT_EQ(scene->taskBoard->scale(), scene->minScale);
    waitUntil(t + 5.2_s - 1_frames);
    EXPECT_TRUE(scene->taskDim->visible());
    EXPECT_FALSE(touchOn());
    EXPECT_TRUE(scene->afters.empty());
    runner->frame();
    EXPECT_FALSE(scene->taskDim->visible());
    EXPECT_FLOAT_EQ(scene->taskBoard->scale(), 0.0f);
    EXPECT_TRUE(touchOn());
    ASSERT_EQ(scene->afters.size(), 1u);
    EXPECT_EQ(scene->afters.front(), t + 5.2_s);
    EXPECT_EQ(heard("pop_up_close.mp3", t), t + 4.5_s);
    // Only the eating step calls Eat_Puri(); this step hands over through InstructionCallAfter()
    // instead.
    EXPECT_TRUE(scene->eats.empty());
    // Said once the opening whoosh is over, 0.4 s after it.
    EXPECT_EQ(heard("say_add_ingredients.mp3", t), t + 1.2_s);
    expectSpokenOnce("say_add_ingredients.mp3");
}

// The delayed pop-up's course without its 0.8 s lead: speech at 1.2 - 0.8 = 0.4 s and the
// hand-over at 5.2 - 0.8 = 4.4 s. Here the hand-over goes to Eat_Puri(), and touch is back while
// the dim is still up.
TEST_F(KitchenFrameTest, ImmediatePopUpEatsAtFourPointFourAndDimsUntilFive) {
    startOpen();
    scene->stepIndex = kit::FrameStep::kTapToEat;
    const eng::Ticks t = now();
    scene->InstructionCall();
    EXPECT_EQ(scene->taskLabel->text(), "Tap to Eat...");
    runner->frame();
    EXPECT_TRUE(scene->taskDim->visible());
    // The board's sequence, run between frames, takes its first step in the next one.
    EXPECT_EQ(heard("pop_up_open.mp3", t), t + 1_frames);
    wait(4.4);
    ASSERT_EQ(scene->eats.size(), 1u);
    EXPECT_EQ(scene->eats.front(), t + 4.4_s);
    EXPECT_TRUE(touchOn());
    EXPECT_TRUE(scene->taskDim->visible());
    wait(0.6);
    EXPECT_FALSE(scene->taskDim->visible());
    EXPECT_TRUE(scene->afters.empty());
    // 0.4 s of the board's time after its opening whoosh, whose frame already counts.
    EXPECT_EQ(heard("say_tap_to_eat.mp3", t), t + 0.4_s);
    expectSpokenOnce("say_tap_to_eat.mp3");
}

TEST_F(KitchenFrameTest, PopUpAtAnotherStepLeavesTouchAsItWas) {
    startOpen();
    for (bool on : {true, false}) {
        scene->TouchEnable(on);
        scene->stepIndex = kQuietStep;
        scene->InstructionCall();
        // Longer than the 5.2 s of a full pop-up, so even a late hand-over or touch change would
        // show.
        wait(6);
        EXPECT_EQ(touchOn(), on);
        EXPECT_FALSE(scene->taskDim->visible());
        // The label's text from before any instruction; it has no line break, unlike the text of
        // kPopUpStep, so a wrongly applied instruction would be noticed.
        EXPECT_EQ(scene->taskLabel->text(), "Add ingredient into Pan and Mix it..");
        EXPECT_TRUE(scene->afters.empty());
        EXPECT_TRUE(scene->eats.empty());
    }
}

TEST_F(KitchenFrameTest, HintHandSwingsAndNextButtonOpensStepEight) {
    startOpen();
    const eng::Ticks t = now();
    scene->HandMoveCall();
    // From the next frame on: 1.1 s to the step's place, 1.1 s back to rest, and again.
    const eng::Vec2 place{580, 430};
    const eng::Vec2 rest{930, 235};
    // Spells out the position for the failure message.
    const auto hand = [this] {
        const eng::Vec2 at = scene->hintHand->position();
        return std::to_string(at.x) + ", " + std::to_string(at.y);
    };
    runner->frame();
    EXPECT_TRUE(scene->hintHand->visible());
    // Three arrivals show that the swing repeats. Each is checked one frame early as well, so a
    // hand that comes too soon or merely waits at its goal fails.
    for (auto [at, where] :
         {std::pair{t + 1.1_s, place}, std::pair{t + 2.2_s, rest}, std::pair{t + 3.3_s, place}}) {
        waitUntil(at - 1_frames);
        EXPECT_NE(scene->hintHand->position(), where) << "there a frame early, at tick " << now();
        waitUntil(at);
        EXPECT_EQ(scene->hintHand->position(), where) << "at tick " << at << ": " << hand();
    }
    scene->Show_Next();
    EXPECT_EQ(scene->stepIndex, kit::FrameStep::kShowNext);
    EXPECT_TRUE(scene->nextButton->visible());
}

// The praise words in the order a kitchen speaks them; "excellent_01.mp3" comes round twice.
constexpr const char* kPraiseCycle[13] = {
    "Excellent.mp3",    "thatsGreat.mp3",   "awesome1.mp3", "excellent_01.mp3", "fantastic.mp3",
    "good_job_01.mp3",  "nice.mp3",         "Awesome.mp3",  "perfect-04.mp3",   "Superb.mp3",
    "excellent_01.mp3", "well_done_01.mp3", "woow_01.mp3",
};

TEST_F(KitchenFrameTest, PraiseWalksTheWholeCycleFromAnyStart) {
    start();
    // praiseIndex counts from 1 while the array counts from 0. Starting at 12 gives entries 11, 12
    // and then (12 - 1 + 2) % 13 = 0, so the late starts exercise the wrap from 13 back to 1.
    for (int first : {1, 6, 11, 12, 13}) {
        SCOPED_TRACE(first);
        scene->praiseIndex = first;
        const size_t before = recorder->calls().size();
        for (int i = 0; i < 13; ++i) scene->RandomSound();
        // Thirteen words make one full round, which must end on the index it began with.
        EXPECT_EQ(scene->praiseIndex, first);
        const auto& calls = recorder->calls();
        // Must stop the test on a mismatch, because the loop below indexes the calls up to before
        // + 12.
        ASSERT_EQ(calls.size(), before + 13);
        int excellent = 0;
        for (int i = 0; i < 13; ++i) {
            const std::string expected = kPraiseCycle[(first - 1 + i) % 13];
            EXPECT_NE(calls[before + i].path.find(expected), std::string::npos) << i;
            EXPECT_EQ(calls[before + i].op, "speech") << "a word, so the music makes way";
            excellent += calls[before + i].path.find("excellent_01.mp3") != std::string::npos;
        }
        EXPECT_EQ(excellent, 2);
    }
    // One past the cycle: no word is spoken and the index is neither advanced nor wrapped back.
    scene->praiseIndex = 14;
    const size_t before = recorder->calls().size();
    scene->RandomSound();
    EXPECT_EQ(recorder->calls().size(), before);
    EXPECT_EQ(scene->praiseIndex, 14);
}

TEST_F(KitchenFrameTest, PraiseStartsBetweenOneAndEleven) {
    start();
    // Slots 0 to 13, so the values next to the allowed range can be counted; at() throws for
    // anything beyond them.
    std::vector<int> seen(14, 0);
    // Each new kitchen draws its own start. If the draw is even, the chance that 300 of them miss
    // a given one of the 11 values is (10/11)^300, far below one in a billion.
    for (int i = 0; i < 300; ++i) seen.at(kit::SceneLayer::create<FrameKitchen>()->praiseIndex)++;
    // Words 12 and 13 are part of the cycle but no starting point; they come up only by walking on
    // from an earlier one.
    EXPECT_EQ(seen[0] + seen[12] + seen[13], 0);
    for (int k = 1; k <= 11; ++k) EXPECT_GT(seen[k], 0) << k;
}

}  // namespace
