#include "tests/kitchen/kitchen_fixture.h"

// The flour at step 3 stands for every drag of the kitchen.
class DragRulesTest : public KitchenTest {
  protected:
    void SetUp() override {
        start();
        toLineUpButton();
        tapNode("nextButtonStill");
        untilOffered(Step::kFlour);
    }
};

TEST_F(DragRulesTest, MissedDropLeavesTheBagUnderTheFingerWithTheDragArmed) {
    press(centreOf("flourBag"));
    EXPECT_EQ(scene->dragMode, Step::kFlour);
    EXPECT_FALSE(node("hintHand")->visible());
    const eng::Vec2 shortOfBowl = stretched(900, 120);
    moveTo(shortOfBowl);
    release(shortOfBowl);
    expectAt(node("flourBag")->position(), shortOfBowl);
    EXPECT_EQ(scene->dragMode, Step::kFlour);
    EXPECT_EQ(scene->stepIndex, Step::kFlour);

    // The next movement of a touch that began elsewhere brings the bag back under the finger.
    const eng::Vec2 elsewhere = stretched(1000, 80);
    runner->queueTouch(eng::TouchPhase::Began, stretched(300, 100), 1);
    runner->frame();
    moveTo(elsewhere);
    expectAt(node("flourBag")->position(), elsewhere);

    // And a drop from there still counts.
    moveTo(centreOf("dropZone"));
    EXPECT_EQ(scene->dragMode, Step::kNone);
    EXPECT_EQ(scene->stepIndex, Step::kNone);
}

TEST_F(DragRulesTest, OnlyABagLetGoOverTheMenuBarGoesBackToWhereItWasTaken) {
    press(centreOf("flourBag"));
    const eng::Vec2 shortOfBowl = stretched(900, 120);
    moveTo(shortOfBowl);
    release(shortOfBowl);
    // A tap on the bar while the bag lies elsewhere leaves it there.
    tapNode("settingButton");
    EXPECT_EQ(scene->menuOpen, 1);
    expectAt(node("flourBag")->position(), shortOfBowl);

    wait(1.5);  // the bar has opened and touch is back
    press(centreOf("flourBag"));
    const eng::Vec2 onTheBar = centreOf("settingButton");
    // Off the window and round its left edge, clear of the bowl.
    for (const eng::Vec2 at : {stretched(-60, -60), stretched(-60, 570)}) moveTo(at);
    moveTo(onTheBar);
    release(onTheBar);
    expectAt(node("flourBag")->position(), shortOfBowl);  // where this drag took it
    EXPECT_EQ(scene->dragMode, Step::kFlour);
    EXPECT_EQ(scene->menuOpen, 1) << "letting go is not a touch on the bar";
}

// Sent home by a cancelled touch, the bag is offered again with its hint hand; the next move of
// a touch that began elsewhere takes it, and that stops the hand as a pick-up does.
TEST_F(DragRulesTest, ABagGoneHomeIsTakenAgainByTheNextMoveAndTheHandStops) {
    const eng::Vec2 home = node("flourBag")->position();
    press(centreOf("flourBag"));
    const eng::Vec2 onTheBar = centreOf("settingButton");
    for (const eng::Vec2 at : {stretched(-60, -60), stretched(-60, 570), onTheBar}) moveTo(at);
    runner->queueTouch(eng::TouchPhase::Cancelled, onTheBar);
    runner->frame();
    expectAt(node("flourBag")->position(), home);
    EXPECT_TRUE(node("hintHand")->visible());
    EXPECT_EQ(scene->dragMode, Step::kFlour);

    const eng::Vec2 elsewhere = stretched(1000, 80);
    runner->queueTouch(eng::TouchPhase::Began, stretched(300, 100), 1);
    runner->frame();
    EXPECT_TRUE(node("hintHand")->visible()) << "a touch that takes nothing stops nothing";
    moveTo(elsewhere);
    expectAt(node("flourBag")->position(), elsewhere);
    EXPECT_FALSE(node("hintHand")->visible());
    EXPECT_EQ(node("hintHand")->runningActionCount(), 0u);
}

TEST_F(DragRulesTest, TouchingTheBagAgainRepeatsThePickUp) {
    press(centreOf("flourBag"));
    release(centreOf("flourBag"));
    const std::size_t first = pickUps();
    press(centreOf("flourBag"));
    EXPECT_EQ(pickUps(), first + 1);
    EXPECT_EQ(scene->dragMode, Step::kFlour);
    EXPECT_EQ(scene->stepIndex, Step::kFlour);
}

TEST_F(DragRulesTest, PassingOverTheBowlPoursOnce) {
    press(centreOf("flourBag"));
    const eng::Vec2 bowl = centreOf("dropZone");
    const eng::Vec2 outside = stretched(950, 120);
    moveTo(bowl);
    const eng::Vec2 pourPlace = node("flourBag")->position();
    expectAt(pourPlace, stretched(750, 425));
    for (int i = 0; i < 3; ++i) {
        moveTo(outside);
        moveTo(bowl);
    }
    release(bowl);
    expectAt(node("flourBag")->position(), pourPlace);
    EXPECT_EQ(trace.where("particle", {{"file", "flour.plist"}}).count(), 0u);
    wait(1);
    EXPECT_EQ(trace.where("particle", {{"file", "flour.plist"}}).count(), 1u);
    // A touch on the bag while it pours does nothing.
    const std::size_t before = pickUps();
    tapNode("flourBag");
    EXPECT_EQ(pickUps(), before);
    EXPECT_EQ(scene->dragMode, Step::kNone);
}

TEST_F(DragRulesTest, StepsWithoutABranchAcceptNothing) {
    for (int step :
         {Step::kNone, Step::kLineUp, Step::kTaskPopUp, Step::kPuri2IntoPan, Step::kPuri1IntoPan}) {
        SCOPED_TRACE(step);
        scene->stepIndex = step;
        const std::size_t before = pickUps();
        for (const char* name : {"flourBag", "saltShaker", "puri1", "puri2", "roller"})
            tapNode(name);
        EXPECT_EQ(pickUps(), before);
        EXPECT_EQ(scene->dragMode, Step::kNone);
    }
    scene->stepIndex = Step::kFlour;
    for (int mode :
         {Step::kLineUp, Step::kWater, Step::kToRolling, Step::kRollBall1, Step::kCarryPuris}) {
        scene->dragMode = mode;
        const eng::Vec2 bag = node("flourBag")->position();
        moveTo(stretched(100, 100));
        expectAt(node("flourBag")->position(), bag);
        EXPECT_EQ(scene->dragMode, mode);
    }
    scene->dragMode = Step::kNone;
}
