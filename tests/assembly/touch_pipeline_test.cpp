/*
 * Drives a dish's scene to the potato-pouring step, places sprites where a tap will hit them,
 * taps, and reads what the scene did with the touch. Each tap is judged by dragMode for the step
 * taken up, stepIndex for the course's position, and the fixture's running pickUps count. The
 * first suite runs over the dishes in kDishes, the second on its first entry alone.
 */
#include "tests/assembly/assembly_fixture.h"

using TouchPipeline = AssemblyTest;

TEST_P(TouchPipeline, AMenuButtonTouchNeverReachesTheStepMachine) {
    untilOffered(Step::kPourPotato);
    // The bowl lies right under the setting button: the button wins, the bowl stays.
    scene->alooBowl->setPosition(scene->settingButton->position());
    tapNode(scene->settingButton);
    EXPECT_EQ(scene->menuOpen, 1);
    EXPECT_EQ(scene->dragMode, Step::kNone);
    EXPECT_EQ(pickUps(), 0u);
}

TEST_P(TouchPipeline, OnlyTheBackLayerOfTheBowlIsPickedUp) {
    untilOffered(Step::kPourPotato);
    // The front layer is moved away first, so that the tap at its place tests that layer by itself
    // and the later tap on alooBowl tests the back layer.
    scene->alooBowlFront->setPosition(design({300, 450}));
    tapNode(scene->alooBowlFront);
    EXPECT_EQ(scene->dragMode, Step::kNone);
    EXPECT_EQ(pickUps(), 0u);

    tapNode(scene->alooBowl);
    EXPECT_EQ(scene->dragMode, Step::kPourPotato);
    EXPECT_EQ(scene->stepIndex, Step::kPourPotato);
    EXPECT_EQ(pickUps(), 1u);
    EXPECT_FALSE(scene->hintHand->visible());
}

TEST_P(TouchPipeline, StepNumbersWithoutABranchAcceptNothing) {
    untilOffered(Step::kPourPotato);
    // Every pick-up sprite of the shared course in plain view, apart from each other.
    scene->pourSpoon->setPosition(design({1000, 520}));
    scene->saltShaker->setPosition(design({800, 520}));
    scene->mixTool->setPosition(design({250, 520}));
    scene->nextButton->setVisible(true);
    eng::Sprite* const everything[] = {scene->alooBowl,  scene->pourSpoon,  scene->saltShaker,
                                       scene->mixTool,   scene->nextButton, scene->mixBowl,
                                       scene->chanaBowl, scene->bhajiBowl};
    // stepIndex is set directly, which bypasses the course, so numbers it may not stop at can be
    // tried, -1 and 0 included. The pick-up count is not reset between rounds: one wrong pick-up
    // at step 22 would also fail the later steps.
    for (int step : {22, 31, 38, 41, 49, 52, 80, 114, 116, -1, 0}) {
        scene->stepIndex = step;
        for (eng::Sprite* sprite : everything) tapNode(sprite);
        EXPECT_EQ(scene->dragMode, Step::kNone) << "step " << step;
        EXPECT_EQ(scene->stepIndex, step);
        EXPECT_EQ(pickUps(), 0u) << "step " << step;
        EXPECT_TRUE(scene->nextButton->visible()) << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Dishes, TouchPipeline, ::testing::ValuesIn(kDishes), dishName);

// In Pani Puri a menu hit skips only the step branches: the reset button is still tested.
using PaniPuriTouch = AssemblyTest;

TEST_P(PaniPuriTouch, AMenuHitStillReachesTheResetButton) {
    untilOffered(Step::kPourPotato);
    // resetButton is reached through PaniPuri, hence the cast; the assertion ends the test before
    // a null pointer could be used.
    auto* pani = dynamic_cast<PaniPuri*>(scene.get());
    ASSERT_NE(pani, nullptr);
    pani->alooBowl->setPosition(pani->settingButton->position());
    // Bowl, reset button and setting button now share one point, so a single tap offers itself to
    // three handlers. With dragMode still kNone, the one pick-up counted below cannot come from
    // the bowl.
    pani->resetButton->setPosition(pani->settingButton->position());
    tapNode(pani->settingButton);
    EXPECT_EQ(pani->menuOpen, 1);
    EXPECT_EQ(pani->dragMode, Step::kNone) << "the step branch ran after a menu hit";
    EXPECT_EQ(pickUps(), 1u) << "the reset button was not tested after the menu";
}

// The first dish must be Pani Puri: with another one in front, the cast in the test gives null and
// the assertion fails.
INSTANTIATE_TEST_SUITE_P(Pani, PaniPuriTouch, ::testing::Values(kDishes[0]), dishName);
