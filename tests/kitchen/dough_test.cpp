#include <cmath>
#include <ostream>

#include "tests/kitchen/kitchen_fixture.h"
#include "tests/support/case_name.h"

class DoughTest : public KitchenTest {
  protected:
    // From launch to the flour on offer; returns the moment of the tap on the line-up button.
    eng::Ticks toFlour() {
        toLineUpButton();
        const eng::Ticks tap = tapNode("nextButtonStill");
        EXPECT_TRUE(untilStep(Step::kFlour, 10));
        return tap;
    }
};

TEST_F(DoughTest, LineUpButtonOpensThePopUpThenBringsTheBowl) {
    start();
    toLineUpButton();
    const eng::Vec2 bowlAway = node("mixBowl")->position();
    const eng::Ticks tap = tapNode("nextButtonStill");
    EXPECT_EQ(scene->stepIndex, Step::kTaskPopUp);
    EXPECT_EQ(heard("next.mp3", tap), tap);
    waitUntil(tap + 6.75_s);
    // The pop-up is called 1.6 s after the tap; its board opens 0.8 s later, less the frame in
    // which the board's sequence, run from the button's call-back, takes its first step.
    EXPECT_EQ(heard("pop_up_open.mp3", tap), tap + 2.4_s - 1_frames);
    EXPECT_EQ(scene->taskLabel->text(), "Add ingredient into \nPan and Mix it..");
    expectAt(node("mixBowl")->position(), bowlAway);
    ASSERT_TRUE(untilStep(Step::kFlour, 5));
    EXPECT_EQ(stepTick(Step::kFlour, tap), tap + 7.8_s - 1_frames);
    expectAt(node("mixBowl")->position(), stretched(568, 250));
    expectAt(node("mixBowlFront")->position(), stretched(568, 250));
    EXPECT_TRUE(scene->touchListener->enabled());
}

struct PowderCase {
    int step;
    const char* container;
    const char* particleFile;
    const char* layer;
    int nextStep;
};

// Each powder: pour sounds at 0.5 s and 2 s after the drop, the layer full with a praise word at
// 4 s, the dust hidden at 4.8 s, and the next object offered after the 1.5 s reset.
TEST_F(DoughTest, PowdersPourOnTheirTimeline) {
    constexpr PowderCase kCases[] = {
        {Step::kFlour, "flourBag", "flour.plist", "flourInBowl", Step::kSalt},
        {Step::kSalt, "saltShaker", "flour.plist", "saltInBowl", Step::kSuji},
        {Step::kSuji, "sujiBag", "Suji.plist", "sujiInBowl", Step::kWater}};
    start();
    toFlour();
    for (const PowderCase& c : kCases) {
        SCOPED_TRACE(c.container);
        untilOffered(c.step);
        const eng::Ticks drop = drag(c.container, "dropZone");
        EXPECT_EQ(scene->stepIndex, Step::kNone);
        EXPECT_EQ(scene->dragMode, Step::kNone);
        ASSERT_TRUE(untilStep(c.nextStep, 8));
        const auto pours = heardTicks("add_powder.mp3", drop);
        ASSERT_GE(pours.size(), 2u);
        EXPECT_EQ(pours[0], drop + 0.5_s);
        EXPECT_EQ(pours[1], drop + 2_s);
        EXPECT_EQ(trace.where("particle", {{"file", c.particleFile}}).since(drop).first(),
                  drop + 0.5_s);
        const auto praise = praiseTicks(drop);
        ASSERT_FALSE(praise.empty());
        EXPECT_EQ(praise.front(), drop + 4_s);
        EXPECT_EQ(stepTick(c.nextStep, drop), drop + 5.5_s);
        EXPECT_FLOAT_EQ(node(c.layer)->scale(), 1.0f);
        EXPECT_FALSE(scene->particle->visible());
    }
    EXPECT_EQ(static_cast<eng::Sprite*>(node("flourBag"))->imageName(), "Flour2.png");
}

TEST_F(DoughTest, PowderDustHidesAtFourPointEightSeconds) {
    start();
    toFlour();
    untilOffered(Step::kFlour);
    const eng::Ticks drop = drag("flourBag", "dropZone");
    waitUntil(drop + 4.7_s);
    ASSERT_NE(scene->particle, nullptr);
    EXPECT_TRUE(scene->particle->visible());
    ASSERT_TRUE(runUntil([&] { return !scene->particle->visible(); }, 1));
    EXPECT_EQ(now(), drop + 4.8_s);
}

struct WaterCase {
    const char* name;
    eng::Size window;
    eng::Vec2 cupPlace;     // design point where the cup tips over the bowl
    eng::Vec2 streamPlace;  // design point of the pouring stream
    eng::Vec2 pourEnd;      // design point the water moves to as it empties
};
void PrintTo(const WaterCase& c, std::ostream* out) {
    *out << c.name;
}

class WaterTest : public DoughTest, public ::testing::WithParamInterface<WaterCase> {};

// The water is a tap: touch stays off from the tap until the spoon is offered 4.8 s later, and
// the pouring place depends on the window width.
TEST_P(WaterTest, TapPoursWithTouchOffUntilTheSpoon) {
    const WaterCase& c = GetParam();
    start(c.window);
    toFlour();
    for (int step : {Step::kFlour, Step::kSalt, Step::kSuji}) {
        untilOffered(step);
        const char* container = step == Step::kFlour  ? "flourBag"
                                : step == Step::kSalt ? "saltShaker"
                                                      : "sujiBag";
        drag(container, "dropZone");
    }
    untilOffered(Step::kWater);
    const eng::Ticks tap = tapNode("waterCupBack");
    EXPECT_EQ(scene->stepIndex, Step::kNone);
    EXPECT_FALSE(scene->touchListener->enabled());
    expectAt(node("waterCupBack")->position(), stretched(c.cupPlace.x, c.cupPlace.y));
    expectAt(node("waterStream")->position(), stretched(c.streamPlace.x, c.streamPlace.y));
    EXPECT_TRUE(hasBox("waterCupBack"));
    // A tap on the cup during the pour does nothing.
    tapNode("waterCupBack");
    waitUntil(tap + 1.9_s);
    // Half-way through the pour the water has gone half the way to where it empties.
    const eng::Vec2 tip = stretched(c.cupPlace.x, c.cupPlace.y);
    const eng::Vec2 end = stretched(c.pourEnd.x, c.pourEnd.y);
    const eng::Vec2 halfWay = tip + (end - tip) * 0.5f;
    EXPECT_NEAR(node("waterCupWater")->position().x, halfWay.x, 1.5f);
    EXPECT_NEAR(node("waterCupWater")->position().y, halfWay.y, 1.5f);
    ASSERT_TRUE(runUntil([&] { return !node("waterCupWater")->visible(); }, 3));
    EXPECT_EQ(now(), tap + 3.65_s);
    EXPECT_FALSE(node("waterStream")->visible());
    EXPECT_FALSE(scene->touchListener->enabled());
    ASSERT_TRUE(untilStep(Step::kMix, 2));
    EXPECT_EQ(stepTick(Step::kMix, tap), tap + 4.8_s);
    EXPECT_TRUE(scene->touchListener->enabled());
    EXPECT_EQ(trace.where("touch", {{"enabled", true}}).since(tap).first(),
              stepTick(Step::kMix, tap));
    EXPECT_EQ(heardTicks("add_water.mp3", tap).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WaterTest,
    ::testing::Values(WaterCase{"FourByThree", {1024, 768}, {669, 445}, {565, 349}, {735, 430}},
                      WaterCase{"Design", {1136, 640}, {669, 505}, {565, 389}, {735, 490}},
                      WaterCase{"FullHd", {1920, 1080}, {669, 505}, {565, 389}, {735, 490}}),
    harness::caseName<WaterCase>);

TEST_F(DoughTest, MixingEndsInTheNextButtonSevenSecondsAfterTheSpoonDrop) {
    start();
    toFlour();
    for (const char* container : {"flourBag", "saltShaker", "sujiBag"}) {
        ASSERT_TRUE(runUntil([&] { return node("hintHand")->visible(); }, 15));
        drag(container, "dropZone");
        ASSERT_TRUE(runUntil([&] { return scene->stepIndex != Step::kNone; }, 8));
    }
    untilOffered(Step::kWater);
    tapNode("waterCupBack");
    untilOffered(Step::kMix);
    const eng::Ticks drop = drag("mixTool", "dropZone");
    EXPECT_EQ(scene->stepIndex, Step::kNone);
    EXPECT_TRUE(node("mixFrame")->visible());
    ASSERT_TRUE(untilStep(Step::kToRolling, 10));
    // Less a frame: the button's part is run from a call-back and steps in that frame.
    EXPECT_EQ(stepTick(Step::kToRolling, drop), drop + 7_s - 1_frames);
    EXPECT_TRUE(node("nextButton")->visible());
    EXPECT_EQ(static_cast<eng::Sprite*>(node("mixFrame"))->imageName(), "Pan1_Mix_02.png");
    for (const char* layer : {"flourInBowl", "saltInBowl", "sujiInBowl", "waterInBowl"})
        EXPECT_FALSE(node(layer)->visible()) << layer;
}
