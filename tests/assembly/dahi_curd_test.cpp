/*
 * Plays the curd course of the Dahi Puri scene and checks its taps, scales, positions and timing
 * to the frame. A round is two taps on the spoon: the first dips it in the bowl, the second, at
 * least a second later, pours onto the next puri. The table of rounds gives what to expect in
 * serving order, so a test has to go through it from the first row on. Moments are counted from
 * the tick a tap returns.
 */
#include <string>

#include "tests/assembly/dahi_fixture.h"

namespace {

// Each spoonful, in the order served: the bowl's curd after the dip, where the spoon pours, the
// curd layer that grows on the served puri.
struct Round {
    // Expected horizontal scale of the curd in the bowl, not multiplied by minScale.
    float bowlCurd;
    eng::Vec2 pourPoint;
    eng::Sprite* DahiPuri::*layer;
};

// Served from left to right, which is layer 1, then 3, then 2, as the x of the pour points shows.
constexpr Round kRounds[] = {
    {0.9f, {440, 325}, &DahiPuri::puriDahi1},
    {0.8f, {560, 256}, &DahiPuri::puriDahi3},
    {0.7f, {679, 353}, &DahiPuri::puriDahi2},
};

// In design points; expectAt turns it into window points.
constexpr eng::Vec2 kSpoonRest{150, 200};

}  // namespace

using DahiCurd = DahiTest;

TEST_P(DahiCurd, ASecondTapWithinASecondOfADipDoesNothingAndTheNextOnePours) {
    reachCurd();
    for (int r = 0; r < 3; ++r) {
        const std::size_t sounds = pickUps();
        const eng::Ticks dipped = tapSpoon();
        ASSERT_EQ(dahi().stepIndex, DahiStep::kCurdPour) << "round " << r;
        // The last frame in which a tap must still be refused.
        waitUntil(dipped + 1_s - 1_frames);
        tapSpoon();
        // Only the dip has been heard, and the index still has the value the dip gave it.
        EXPECT_EQ(pickUps(), sounds + 1) << "round " << r;
        EXPECT_EQ(dahi().dahiPuriIndex, r + 1) << "round " << r;
        expectAt(dahi().spoon, kSpoonRest, "the spoon went off early");

        // Tapped again with no wait in between, and this time the pour must start.
        tapSpoon();
        EXPECT_EQ(pickUps(), sounds + 2) << "round " << r;
        // After the pours of the three rounds the index is 2, 3 and then 333, the value that
        // stands for no further puri.
        EXPECT_EQ(dahi().dahiPuriIndex, r == 2 ? 333 : r + 2) << "round " << r;
        EXPECT_FALSE(dahi().touchListener->enabled()) << "touch stays on while the spoon travels";
        // The step changes once the pour is over; tapping before that would not start the next
        // dip.
        ASSERT_TRUE(runUntil([&] { return dahi().stepIndex != DahiStep::kCurdPour; }, 5));
    }
}

TEST_P(DahiCurd, EachDipTakesLessCurdFromTheBowlAndLoadsTheSpoon) {
    reachCurd();
    for (const Round& round : kRounds) {
        const eng::Ticks dipped = tapSpoon();
        waitUntil(dipped + 0.5_s);
        EXPECT_NEAR(dahi().dahiInBowl->scaleX(), round.bowlCurd, 1e-4);
        EXPECT_NEAR(dahi().spoon->rotation(), 0, 1e-3);
        EXPECT_TRUE(dahi().spoonDahi->visible());
        // With the half second above this makes the full second after which a tap pours.
        wait(0.5);
        tapSpoon();
        ASSERT_TRUE(runUntil([&] { return dahi().stepIndex != DahiStep::kCurdPour; }, 5));
        EXPECT_FALSE(dahi().spoonDahi->visible());
    }
}

TEST_P(DahiCurd, EachPurisCurdAppearsASecondAfterItsPourAndGrowsToItsSizeInHalfASecond) {
    reachCurd();
    for (std::size_t r = 0; r < std::size(kRounds); ++r) {
        tapSpoon();
        waitUntil(now() + 1_s + 2_frames);
        const eng::Ticks poured = tapSpoon();
        eng::Sprite* layer = dahi().*kRounds[r].layer;

        // One frame before the growth starts. In round 1, for example, puriDahi1 is already at
        // 0.525 while puriDahi3 and puriDahi2 are still at 0.
        waitUntil(poured + 1_s - 1_frames);
        for (std::size_t other = 0; other < std::size(kRounds); ++other)
            EXPECT_FLOAT_EQ((dahi().*kRounds[other].layer)->scaleX(), other < r ? 0.525f : 0.0f)
                << "round " << r << ", layer " << other;

        waitUntil(poured + 1_s);
        expectAt(dahi().spoon, kRounds[r].pourPoint, "the spoon at the pour point");
        waitUntil(poured + 1.25_s);
        // Halfway through the growth an even pace would give 0.2625. The wide bounds prove only
        // that the layer is growing and has not jumped to its size.
        EXPECT_GT(layer->scaleX(), 0.1f) << "round " << r;
        EXPECT_LT(layer->scaleX(), 0.45f) << "round " << r;

        // 0.7 of the window's minScale (0.75), as eat-again gives it back.
        waitUntil(poured + 1.5_s);
        EXPECT_FLOAT_EQ(layer->scaleX(), 0.525f) << "round " << r;
        EXPECT_FLOAT_EQ(layer->scaleY(), 0.525f) << "round " << r;
        ASSERT_TRUE(runUntil([&] { return dahi().stepIndex != DahiStep::kCurdPour; }, 5));
    }
}

TEST_P(DahiCurd, AfterTheThirdPourTheSpoonRestsThenLeavesWithTheBowlAndPraiseAsTheSevBowlWaits) {
    reachCurd();
    serveCurd();
    serveCurd();
    // The third round is played by hand, because serveCurd does not give back the moment of its
    // pour, from which everything below is counted.
    tapSpoon();
    waitUntil(now() + 1_s + 2_frames);
    const eng::Ticks poured = tapSpoon();

    // Back from the puri, nothing more to take.
    ASSERT_TRUE(runUntil([&] { return dahi().stepIndex == Step::kNone; }, 3));
    EXPECT_EQ(now(), poured + 1.3_s);
    waitUntil(poured + 2.3_s);
    expectAt(dahi().spoon, kSpoonRest, "the spoon back at rest");
    EXPECT_TRUE(dahi().touchListener->enabled());

    const auto bursts = [&] {
        return trace.where("particle", {{"file", "explosion_0.plist"}}).count();
    };
    // Both counts are taken before the praise, so the differences below leave out what the earlier
    // rounds traced.
    const std::size_t burstsBefore = bursts();
    const std::size_t sounds = trace.where("sound").count();
    // Half a second after the spoon is back at 2.3 s, less one frame: nothing may have moved or
    // burst yet.
    waitUntil(poured + 2.8_s - 1_frames);
    expectAt(dahi().spoon, kSpoonRest, "the spoon waits half a second");
    expectAt(dahi().dahiBowl, {186, 238}, "the bowl waits with it");
    EXPECT_EQ(bursts(), burstsBefore);

    ASSERT_TRUE(runUntil([&] { return bursts() > burstsBefore; }, 0.2));
    const eng::Ticks praised = now();
    EXPECT_EQ(praised, poured + 2.8_s);
    const eng::Vec2 burst = design({564, 288});
    // Looked up by place alone over the whole trace, so exactly one burst of the test may lie at
    // this point.
    EXPECT_EQ(trace.where("particle", {{"x", burst.x}, {"y", burst.y}}).count(), 1u)
        << trace.back();
    EXPECT_EQ(trace.where("sound", {{"file", "all star .mp3"}}).count(), 1u);
    EXPECT_EQ(trace.where("sound").count(), sounds + 2) << "the sparkle and a praise word";

    // The sev bowl waits its second at the left edge while the curd leaves.
    waitUntil(praised + 1_s - 1_frames);
    // A plain window x, unlike the design points given to expectAt.
    EXPECT_FLOAT_EQ(dahi().sevBowl->position().x, -600);
    waitUntil(praised + 1.5_s);
    EXPECT_GT(dahi().sevBowl->position().x, -600);
    expectAt(dahi().spoon, {-600, 200}, "the spoon gone");
    expectAt(dahi().dahiBowl, {-600, 238}, "the bowl gone");
    expectAt(dahi().dahiBowlFront, {-600, 238}, "the bowl's front gone");
    // Counted from 1.5 s after the praise, so the limit of 1.1 s reaches just past the expected
    // 2.5 s: one second of waiting and 1.5 s of sliding.
    ASSERT_TRUE(untilStep(Step::kSevLeft, 1.1));
    // Less a frame: the sev bowl's slide is run from a call-back and steps in that frame.
    EXPECT_EQ(now(), praised + 2.5_s - 1_frames);
    expectAt(dahi().sevBowl, {186, 230}, "the sev bowl in");
}

// Only the Dahi Puri dish fits here, since dahi() casts the running scene to DahiPuri without a
// check.
INSTANTIATE_TEST_SUITE_P(Dahi, DahiCurd, ::testing::Values(kDahiPuriDish), dishName);
