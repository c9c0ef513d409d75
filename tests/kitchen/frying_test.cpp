#include <ostream>
#include <set>

#include "tests/kitchen/kitchen_fixture.h"
#include "tests/support/case_name.h"

namespace {

std::string imageOf(eng::Node* node) {
    return static_cast<eng::Sprite*>(node)->imageName();
}

}  // namespace

class FryingTest : public KitchenTest {
  protected:
    void toKnob(int dish = kit::kPaniPuri) {
        start({1136, 640}, dish);
        playDough();
        if (HasFatalFailure()) return;
        playRolling();
        if (HasFatalFailure()) return;
        playToKnob();
    }
};

// The ladle is held by its grip, far from its scoop. Taken by the scoop, where its hint starts,
// it is carried as it was taken, and the finger on the scoop is what reaches the pan.
TEST_F(FryingTest, TheLadleTakenByItsScoopIsCarriedAsTakenAndLiftsThePurisOverThePan) {
    toKnob();
    ASSERT_FALSE(HasFatalFailure());
    tapNode("stoveKnob");
    ASSERT_TRUE(untilStep(Step::kRawPuris, 15));
    for (const char* puri : {"puri3", "puri2", "puri1"}) drag(puri, "panDropZone");
    untilOffered(Step::kLadle);
    const eng::Vec2 scoop = stretched(170, 170);
    ASSERT_TRUE(node("fryToolBack")->boundingBox().contains(scoop));
    const eng::Vec2 rest = node("fryToolBack")->position();
    press(scoop);
    ASSERT_EQ(scene->dragMode, Step::kLadle);
    const eng::Vec2 along{60, 40};
    moveTo(scoop + along);
    expectAt(node("fryToolBack")->position(), rest + along);
    expectAt(node("fryToolFront")->position(), rest + along);
    EXPECT_EQ(scene->dragMode, Step::kLadle) << "not over the pan yet";
    moveTo(centreOf("panBack"));
    EXPECT_EQ(scene->dragMode, Step::kNone);
    EXPECT_TRUE(untilStep(Step::kCarryPuris, 1));
}

// From the tap that lights the fire: flame at once, clock and flame animation at 1.5 s (first
// tick at 2.5 s), oil changing at 3.5 s and hot at 6.5 s, puris accepted at 11.5 s as the clock
// reads "00:00", the clock hidden and empty a second later.
TEST_F(FryingTest, FireTimelineFromTheKnobTap) {
    toKnob();
    ASSERT_FALSE(HasFatalFailure());
    std::set<std::string> clockTexts;
    engine->stage().addObserver(
        [&] { clockTexts.insert(static_cast<eng::Label*>(node("timerLabel"))->text()); });
    const eng::Ticks fire = tapNode("stoveKnob");
    EXPECT_TRUE(node("stoveFlame")->visible());
    EXPECT_EQ(imageOf(node("stoveKnobPanel")), "Stove_BT_BG_2.png");
    EXPECT_EQ(scene->stepIndex, Step::kNone);

    ASSERT_TRUE(runUntil([&] { return !scene->touchListener->enabled(); }, 3));
    EXPECT_EQ(now(), fire + 1.5_s);
    const auto ticks = [&] { return heardTicks("ClockSound.mp3", fire); };
    waitUntil(fire + 3.4_s);
    ASSERT_EQ(ticks().size(), 1u);
    EXPECT_EQ(ticks().front(), fire + 2.5_s);
    EXPECT_EQ(static_cast<eng::Label*>(node("timerLabel"))->text(), "00:09");
    EXPECT_TRUE(node("timerClock")->visible());
    EXPECT_EQ(node("panOil")->opacity(), 0);
    waitUntil(fire + 3.7_s);
    EXPECT_GT(node("panOil")->opacity(), 0);
    waitUntil(fire + 6.55_s);
    EXPECT_EQ(node("panOil")->opacity(), 255);
    EXPECT_FALSE(node("panOilWaves")->visible());

    ASSERT_TRUE(untilStep(Step::kRawPuris, 6));
    // Less a frame: the last stage is run from a call-back and takes its first step in that
    // frame. The clock's last tick, "00:00", comes at 11.5 s, one frame later.
    EXPECT_EQ(stepTick(Step::kRawPuris, fire), fire + 11.5_s - 1_frames);
    EXPECT_EQ(static_cast<eng::Label*>(node("timerLabel"))->text(), "00:01");
    runner->frame();
    EXPECT_EQ(static_cast<eng::Label*>(node("timerLabel"))->text(), "00:00");
    EXPECT_TRUE(scene->touchListener->enabled());
    waitUntil(fire + 12.6_s);
    EXPECT_FALSE(node("timerClock")->visible());
    EXPECT_FALSE(node("timerLabel")->visible());
    EXPECT_EQ(static_cast<eng::Label*>(node("timerLabel"))->text(), "");
    EXPECT_EQ(ticks().size(), 10u);
    EXPECT_EQ(ticks().back(), fire + 11.5_s);
    wait(3);
    EXPECT_EQ(ticks().size(), 10u);
    for (const std::string& text : clockTexts)
        EXPECT_TRUE(text.empty() || (text.size() == 5 && text.compare(0, 4, "00:0") == 0)) << text;
}

struct OrderCase {
    const char* name;
    const char* order[3];
    double gapAfterFirst, gapAfterSecond;  // seconds between the landings
    bool stagesFromFirstLanding;           // else 4 s after the last landing
};
void PrintTo(const OrderCase& c, std::ostream* out) {
    *out << c.name;
}

class PuriOrderTest : public FryingTest, public ::testing::WithParamInterface<OrderCase> {};

// The puris go in in any order; the frying stages run once, at most 4 s after the last landing;
// the hint comes back after a landing unless the last puri in was puri1.
TEST_P(PuriOrderTest, PurisFryInAnyOrderWithOneRunOfTheStages) {
    const OrderCase& c = GetParam();
    toKnob();
    ASSERT_FALSE(HasFatalFailure());
    tapNode("stoveKnob");
    ASSERT_TRUE(untilStep(Step::kRawPuris, 15));
    std::vector<eng::Ticks> landings;
    for (int i = 0; i < 3; ++i) {
        const std::string puri = c.order[i];
        // A touch tests puri3, then puri2, then puri1: take each where the others still
        // waiting on the dish do not cover it.
        std::vector<std::string> waiting;
        for (const char* other : {"puri3", "puri2"})
            if (other != puri && node(other)->scale() < 1) waiting.push_back(other);
        dragFrom(ownPointOf(puri, waiting), "panDropZone");
        ASSERT_TRUE(runUntil([&] { return imageOf(node(puri)) == "pan_Puri1.png"; }, 1)) << puri;
        landings.push_back(now());
        EXPECT_EQ(scene->stepIndex, Step::kRawPuris);
        EXPECT_TRUE(node(std::string("bubble") + puri.back())->visible());
        EXPECT_EQ(node("hintHand")->visible(), i < 2 || puri != "puri1") << puri;
        // A puri already in the oil takes no second pick-up.
        const std::size_t before = pickUps();
        tapNode(puri);
        EXPECT_EQ(pickUps(), before) << puri;
        EXPECT_EQ(scene->dragMode, Step::kNone);
        if (i == 0) wait(c.gapAfterFirst);
        if (i == 1) wait(c.gapAfterSecond);
    }
    const eng::Ticks stage2 = (c.stagesFromFirstLanding ? landings.front() : landings.back()) + 4_s;
    ASSERT_TRUE(runUntil([&] { return imageOf(node("puri1")) == "pan_Puri2.png"; }, 6));
    EXPECT_EQ(now(), stage2);
    EXPECT_LE(now(), landings.back() + 4_s);
    EXPECT_FALSE(node("hintHand")->visible());
    for (const char* puri : {"puri1", "puri2", "puri3"})
        EXPECT_EQ(imageOf(node(puri)), "pan_Puri2.png");
    ASSERT_TRUE(untilStep(Step::kLadle, 10));
    EXPECT_EQ(stepTick(Step::kLadle), stage2 + 8_s);
    // Once the ladle has lifted the puris, a second run of the stages would offer it again.
    untilOffered(Step::kLadle);
    drag("fryToolBack", "dropZone");
    wait(8);
    const eng::Ticks ladle = stepTick(Step::kLadle);
    for (const StepChange& s : steps) {
        if (s.t > ladle) {
            EXPECT_NE(s.step, Step::kLadle) << "the stages ran again at " << s.t;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, PuriOrderTest,
    ::testing::Values(OrderCase{"ThreeTwoOneAtOnce", {"puri3", "puri2", "puri1"}, 0, 0, true},
                      OrderCase{"OneTwoThreeSpaced", {"puri1", "puri2", "puri3"}, 2, 1, true},
                      OrderCase{"TwoThreeOneSlowly", {"puri2", "puri3", "puri1"}, 3, 3, false},
                      OrderCase{"TwoOneThreeAtOnce", {"puri2", "puri1", "puri3"}, 0, 0, true}),
    harness::caseName<OrderCase>);

struct DishCase {
    const char* name;
    int dish;  // 0: none chosen
    const char* doneImage;
    const char* scene;  // null: no scene follows
};
void PrintTo(const DishCase& c, std::ostream* out) {
    *out << c.name;
}

class DishHandOffTest : public FryingTest, public ::testing::WithParamInterface<DishCase> {};

TEST_P(DishHandOffTest, EachDishGetsItsPuriAndItsScene) {
    const DishCase& c = GetParam();
    toKnob(c.dish);
    ASSERT_FALSE(HasFatalFailure());
    tapNode("stoveKnob");
    ASSERT_TRUE(untilStep(Step::kRawPuris, 15));
    for (const char* puri : {"puri3", "puri2", "puri1"}) drag(puri, "panDropZone");
    ASSERT_TRUE(untilStep(Step::kLadle, 15));
    for (const char* puri : {"puri1", "puri2", "puri3"})
        EXPECT_EQ(imageOf(node(puri)), c.doneImage);
    playFromLadle();
    ASSERT_FALSE(HasFatalFailure());
    wait(3);
    const auto switches = trace.where("scene").since(1_s).lines();
    if (c.scene) {
        ASSERT_EQ(switches.size(), 1u);
        EXPECT_TRUE(trace.where("scene", {{"name", c.scene}}).any());
    } else {
        EXPECT_TRUE(switches.empty());
        EXPECT_EQ(running(), scene.get());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dishes, DishHandOffTest,
    ::testing::Values(DishCase{"PaniPuri", kit::kPaniPuri, "pan_Puri4.png", "PaniPuri"},
                      DishCase{"DahiPuri", kit::kDahiPuri, "pan_Puri4.png", "DahiPuri"},
                      DishCase{"SevPuri", kit::kSevPuri, "Sev_Puri.png", "SevPuri"},
                      DishCase{"NoneChosen", 0, "pan_Puri3.png", nullptr}),
    harness::caseName<DishCase>);
