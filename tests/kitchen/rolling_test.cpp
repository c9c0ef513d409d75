/*
 * Tests the rolling part of the kitchen, where three dough balls are taken to the board, rolled
 * flat and put on the dish. The fixture starts the scene and plays it through the dough, leaving
 * the rolling to each test. The tests wait until a step is offered before they drag or tap, then
 * compare places and engine ticks with exact values, so the order of waits and gestures matters.
 */
#include "tests/kitchen/kitchen_fixture.h"

namespace {

struct BallCase {
    int take, roll, dish;
    // The first ball waits for the dish to slide in, which is run from a call-back and takes its
    // first step in that frame.
    eng::Ticks dishHintAfterTap;
    const char* puri;
};
constexpr BallCase kBalls[] = {
    {Step::kBall1ToBoard, Step::kRollBall1, Step::kPuri1ToDish, 7_s - 1_frames, "puri1"},
    {Step::kBall2ToBoard, Step::kRollBall2, Step::kPuri2ToDish, 6.5_s, "puri2"},
    {Step::kBall3ToBoard, Step::kRollBall3, Step::kPuri3ToDish, 6.5_s, "puri3"}};

}  // namespace

class RollingTest : public KitchenTest {
  protected:
    void SetUp() override {
        start();
        playDough();
    }
};

TEST_F(RollingTest, EachBallRollsExactlySixSecondsThenTheDishHintFollows) {
    tapNode("nextButton");
    // Touches are off right after this tap, so the loop has to wait for a step to be offered
    // before it drags.
    EXPECT_FALSE(scene->touchListener->enabled());
    for (const BallCase& c : kBalls) {
        SCOPED_TRACE(c.puri);
        untilOffered(c.take);
        drag("doughBall", "dropZone");
        expectAt(node("doughBall")->position(), stretched(570, 256));
        // The pin is brought to the board once, after the first ball; the later balls go straight
        // from the drop to rolling.
        if (c.take == Step::kBall1ToBoard) {
            EXPECT_EQ(scene->stepIndex, Step::kPinToBoard);
            untilOffered(Step::kPinToBoard);
            drag("roller", "dropZone");
        }
        untilOffered(c.roll);
        const eng::Ticks tap = tapNode("roller");
        EXPECT_EQ(scene->stepIndex, Step::kNone);
        // A tap on the pin while it rolls does nothing.
        tapNode("roller");
        // The dough's call-back at six seconds sets the pin down after the pin has been stepped
        // in that frame, so it lands in the next.
        waitUntil(tap + 6_s);
        // At six seconds exactly the pin must still be off its resting place and one frame later
        // on it, so stopping a frame early or late fails.
        EXPECT_NE(node("roller")->position(), stretched(570, 160));
        runner->frame();
        expectAt(node("roller")->position(), stretched(570, 160));
        EXPECT_FLOAT_EQ(node("doughBall")->scale(), 1.0f);
        ASSERT_TRUE(untilStep(c.dish, 2));
        EXPECT_EQ(stepTick(c.dish, tap), tap + c.dishHintAfterTap);
        drag("doughBall", "puriDish");
        EXPECT_TRUE(node(c.puri)->visible());
        EXPECT_FALSE(node("doughBall")->visible());
    }
}

TEST_F(RollingTest, LastPuriOnTheDishCelebratesOnTheMiddlePuri) {
    playRolling();
    // A fatal assertion inside a helper only returns from that helper, so the test has to stop
    // itself here.
    ASSERT_FALSE(HasFatalFailure());
    const eng::Ticks done = stepTick(Step::kToStove);
    // The time given is 0.1 s before the step's own tick, so what happens in that tick comes after
    // it.
    const eng::Vec2 burst = burstPlace("explosion_0.plist", done - 0.1_s);
    expectAt(burst, node("puri2")->position());
    EXPECT_EQ(heard("all star .mp3", done - 0.1_s), done);
    EXPECT_TRUE(node("nextButton")->visible());
    for (const char* puri : {"puri1", "puri2", "puri3"}) {
        EXPECT_EQ(static_cast<eng::Sprite*>(node(puri))->imageName(), "Flour_golla_3.png");
        EXPECT_FLOAT_EQ(node(puri)->scale(), 0.8f * scene->minScale);
    }
}

TEST_F(RollingTest, TouchingTheBowlTakesTheHiddenBallEveryTime) {
    tapNode("nextButton");
    untilOffered(Step::kBall1ToBoard);
    const eng::Rect bowl = node("mixBowl")->boundingBox();
    const eng::Vec2 bowlEdge{bowl.minX() + 2, bowl.midY()};
    // The point lies 2 units inside the bowl's left edge; if the ball's box covered it too, the
    // tap would prove nothing about the bowl.
    ASSERT_FALSE(node("doughBall")->boundingBox().contains(bowlEdge));
    const std::size_t before = pickUps();
    tap(bowlEdge);
    EXPECT_EQ(scene->dragMode, Step::kBall1ToBoard);
    EXPECT_TRUE(node("doughBall")->visible());
    expectAt(node("dropZone")->position(), stretched(570, 256));
    wait(0.5);
    EXPECT_FLOAT_EQ(node("mixFrame")->scale(), 0.8f);
    tap(bowlEdge);
    // Each tap counts as one pick-up, but the ball is never dragged to the board, so the step
    // stays the same and the ball can be taken again.
    EXPECT_EQ(pickUps(), before + 2);
    EXPECT_EQ(scene->stepIndex, Step::kBall1ToBoard);
}
