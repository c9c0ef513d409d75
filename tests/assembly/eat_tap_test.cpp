/*
 * Checks eating by tap: at kEatByTap a tapped puri gets its flag set, plays a sound and shrinks to
 * scale 0 with its toppings, and a check due one second after a tap opens kEatAgain once the three
 * flags are set. The button then comes in, and tapping it clears the flags, restores the served
 * scales and returns to kEatByTap.
 */
#include "tests/assembly/eat_fixture.h"

// These tests set the plate out directly (servePlate) and open eating with Eat_Puri, as the
// "Tap to Eat..." pop-up does, instead of playing every course first.
using TapEating = EatingTest;

TEST_P(TapEating, TheTapToEatPopUpOpensEatingAfterFourPointFourSeconds) {
    servePlate();
    scene->stepIndex = Step::kBite;
    const eng::Ticks opened = now();
    scene->InstructionCall();
    EXPECT_EQ(scene->taskLabel->text(), "Tap to Eat...");
    EXPECT_FALSE(scene->touchListener->enabled());
    ASSERT_TRUE(untilStep(Step::kEatByTap, 6));
    EXPECT_EQ(now() - opened, 4.4_s);
    EXPECT_TRUE(scene->touchListener->enabled());
}

TEST_P(TapEating, TheButtonComesOneSecondAfterTheTapThatEatsTheLastPuri) {
    servePlate();
    scene->Eat_Puri();
    ASSERT_EQ(scene->stepIndex, Step::kEatByTap);

    // Left puri, then the middle one, then the table: every tap a good second apart.
    tapNode(puri(1));
    wait(1.5);
    // Puri 3 is the middle one: it rests at x 575, between puri 1 at 450 and puri 2 at 680.
    tapNode(puri(3));
    wait(1.5);
    tap(design({1050, 60}));
    wait(1.5);
    EXPECT_EQ(scene->stepIndex, Step::kEatByTap) << "two puris eaten: no button";
    EXPECT_EQ(scene->eatAgainButton->position(), design({568, 750}));
    EXPECT_EQ(scene->eatAgainButton->runningActionCount(), 0u);
    EXPECT_EQ(eatSounds(), 2u);
    for (const PlatePiece& piece : plateOf(*scene, 1))
        EXPECT_EQ(piece.sprite->scale(), 0.0f) << piece.sprite->name();
    for (const PlatePiece& piece : plateOf(*scene, 2))
        EXPECT_GT(piece.sprite->scale(), 0.0f) << piece.sprite->name();

    const eng::Ticks lastTap = tapNode(puri(2));
    EXPECT_EQ(flag(2), 1);
    ASSERT_TRUE(untilStep(Step::kEatAgain, 2));
    // The checks after the earlier taps ran during the 1.5 second waits and found a puri left, so
    // this one counts from the last tap.
    EXPECT_EQ(now() - lastTap, 1_s);
    EXPECT_TRUE(scene->eatAgainButton->visible());
    wait(1.1);
    EXPECT_EQ(scene->eatAgainButton->position(), design({568, 320}));
    EXPECT_EQ(eatSounds(), 3u);
}

TEST_P(TapEating, QuickTapsLeaveOneCheckDueOneSecondAfterTheFirst) {
    servePlate();
    scene->Eat_Puri();
    // The taps fall at about 0, 0.3 and 0.6 seconds, so the first tap's check at 1 second finds
    // three puris eaten; a check restarted by each tap would come at 1.6.
    const eng::Ticks first = now();
    for (int n : {1, 2, 3}) {
        tapNode(puri(n));
        wait(0.3);
    }
    ASSERT_TRUE(untilStep(Step::kEatAgain, 2));
    EXPECT_EQ(now() - first, 1_s);
}

TEST_P(TapEating, AfterEatAgainEveryPuriMustBeEatenAgain) {
    servePlate();
    scene->Eat_Puri();
    for (int n : {1, 2, 3}) tapNode(puri(n));
    ASSERT_TRUE(untilStep(Step::kEatAgain, 2));
    wait(1.1);

    tap(design({1050, 60}));
    EXPECT_EQ(scene->stepIndex, Step::kEatAgain) << "only the button answers at this step";
    tapNode(scene->eatAgainButton);
    EXPECT_EQ(scene->stepIndex, Step::kEatByTap);
    EXPECT_FALSE(scene->eatAgainButton->visible());
    EXPECT_EQ(scene->eatAgainButton->position(), design({568, 750}));
    for (int n : {1, 2, 3}) EXPECT_EQ(flag(n), 0) << "puri " << n;
    for (const PlatePiece& piece : plateOf(*scene))
        EXPECT_FLOAT_EQ(piece.sprite->scale(), piece.servedScale * scene->minScale)
            << piece.sprite->name();

    tapNode(puri(3));
    tapNode(puri(1));
    // Longer than the one second check, so it has run and found puri 2 uneaten.
    wait(2);
    EXPECT_EQ(scene->stepIndex, Step::kEatByTap) << "one puri still on the plate";
    tapNode(puri(2));
    EXPECT_TRUE(untilStep(Step::kEatAgain, 2));
}

TEST_P(TapEating, AnEatenPuriCannotBeEatenTwice) {
    servePlate();
    scene->Eat_Puri();
    // Taken before the first tap, because the puri shrinks once eaten and both taps must land on
    // the same point.
    const eng::Vec2 where = centreOf(puri(1));
    tap(where);
    wait(0.6);
    tap(where);
    EXPECT_EQ(eatSounds(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Dishes, TapEating, ::testing::ValuesIn(kDishes), dishName);
