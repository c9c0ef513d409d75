#include <string>

#include "tests/assembly/assembly_fixture.h"
#include "tests/support/praise_words.h"

namespace {

// What each flavour leaves behind.
struct FlavourCase {
    int flavour;
    const char* spoonWater;
    const char* filledPuri;
    eng::Vec2 away;  // where its bowl and the spoon leave to (design)
};

constexpr FlavourCase kFlavours[] = {
    {1, "Pani_Spoon1.png", "Puri_dish_pani1_prui.png", {1400, 238}},
    {2, "Pani_Spoon2.png", "Puri_dish_pani2_prui.png", {-600, 400}},
    {3, "Pani_Spoon3.png", "Puri_dish_pani3_prui.png", {-600, 238}},
};

}  // namespace

// The water phase of Pani Puri. Most tests open it by calling Show_Pani_Bowl() straight after
// the opening, as the end of the masala step does, without playing the filling course.
class PaniWater : public AssemblyTest {
  protected:
    PaniPuri& pani() { return static_cast<PaniPuri&>(*scene); }
    eng::Sprite* bowl(int flavour) {
        eng::Sprite* bowls[] = {pani().paniBowl1, pani().paniBowl2, pani().paniBowl3};
        return bowls[flavour - 1];
    }
    eng::Sprite* water(int flavour) {
        eng::Sprite* waters[] = {pani().paniInBowl1, pani().paniInBowl2, pani().paniInBowl3};
        return waters[flavour - 1];
    }

    void openWater() {
        untilOffered(Step::kPourPotato);
        pani().Show_Pani_Bowl();
        ASSERT_TRUE(untilStep(PaniStep::kChooseFlavour));
    }
    // Chooses a flavour and waits until the spoon is offered.
    void chooseAndWait(int flavour) {
        tapNode(bowl(flavour));
        ASSERT_EQ(pani().paniFlavour, flavour);
        ASSERT_TRUE(untilStep(PaniStep::kDipSpoon));
    }
    void dip() {
        tapNode(pani().spoon);
        ASSERT_EQ(scene->stepIndex, PaniStep::kPourWater);
        wait(1.05);
    }
    // Pours and waits until the spoon is back and the next round (or the end) has opened.
    void pour() {
        tapNode(pani().spoon);
        ASSERT_TRUE(runUntil([&] { return scene->stepIndex != PaniStep::kPourWater; }, 5));
    }
    eng::Ticks lastChangeTo(int step) const {
        for (auto it = steps.rbegin(); it != steps.rend(); ++it)
            if (it->step == step) return it->t;
        return harness::kNever;
    }
};

TEST_P(PaniWater, BowlsWaitForThePopUpThenTheFirstBowlHitInOrderIsTaken) {
    untilOffered(Step::kPourPotato);
    pani().Show_Pani_Bowl();
    ASSERT_TRUE(runUntil([&] { return scene->taskBoard->scale() > 0; }, 5));
    EXPECT_EQ(scene->taskLabel->text(), "Choose Your Favorite \nFlavor of Pani...");
    wait(1);
    for (int flavour = 1; flavour <= 3; ++flavour) tapNode(bowl(flavour));
    EXPECT_EQ(pani().paniFlavour, 0);
    EXPECT_EQ(pickUps(), 0u);

    // Bowls laid over each other: the lowest-numbered one under the finger wins.
    struct Case {
        int stackedOn;  // the bowl the ones after it are laid over
        int expected;
    };
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}}) {
        SCOPED_TRACE(c.stackedOn);
        if (c.stackedOn > 1) {
            pani().Show_Pani_Bowl();
        }
        ASSERT_TRUE(untilStep(PaniStep::kChooseFlavour));
        wait(0.1);
        for (int later = c.stackedOn + 1; later <= 3; ++later)
            bowl(later)->setPosition(bowl(c.stackedOn)->position());
        tapNode(bowl(c.stackedOn));
        EXPECT_EQ(pani().paniFlavour, c.expected);
        EXPECT_EQ(scene->stepIndex, Step::kNone);
    }
}

TEST_P(PaniWater, ASpoonTapWithinASecondOfTheDipDoesNothing) {
    openWater();
    chooseAndWait(1);
    const std::size_t before = pickUps();
    tapNode(pani().spoon);
    EXPECT_EQ(scene->stepIndex, PaniStep::kPourWater);
    EXPECT_TRUE(pani().spoonPani->visible());
    wait(0.9);
    const eng::Vec2 rest = pani().spoon->position();
    tapNode(pani().spoon);
    wait(0.5);
    EXPECT_EQ(pickUps(), before + 1);
    EXPECT_EQ(pani().spoon->position().x, rest.x) << "the early tap poured";
    EXPECT_EQ(pani().fillPuriIndex, 1);

    tapNode(pani().spoon);
    EXPECT_EQ(pickUps(), before + 2);
    pour();
    EXPECT_EQ(pani().fillPuriIndex, 2);
    EXPECT_EQ(scene->stepIndex, PaniStep::kDipSpoon);
}

TEST_P(PaniWater, DipsShrinkTheChosenWaterAndTheResetButtonStartsAfresh) {
    openWater();
    chooseAndWait(2);
    const float shrunk[] = {0.9f, 0.8f, 0.7f};
    for (int round = 0; round < 3; ++round) {
        dip();
        EXPECT_FLOAT_EQ(water(2)->scale(), shrunk[round]) << "dip " << round + 1;
        EXPECT_FLOAT_EQ(water(1)->scale(), 1);
        EXPECT_FLOAT_EQ(water(3)->scale(), 1);
        if (round < 2) pour();
    }
    EXPECT_EQ(scene->puri1->imageName(), "Puri_dish_pani2_prui.png");
    EXPECT_EQ(scene->puri3->imageName(), "Puri_dish_pani2_prui.png");

    // The spoon is full for the third puri when the child restarts.
    tapNode(pani().resetButton);
    EXPECT_EQ(scene->stepIndex, PaniStep::kFlavourPopUp);
    for (int flavour = 1; flavour <= 3; ++flavour)
        EXPECT_FLOAT_EQ(water(flavour)->scale(), 1) << flavour;
    for (eng::Sprite* puri : {scene->puri1, scene->puri2, scene->puri3})
        EXPECT_EQ(puri->imageName(), "Puri_dish_Masala_puri.png") << puri->name();
    EXPECT_FALSE(pani().spoonPani->visible());
    EXPECT_FLOAT_EQ(pani().spoon->rotation(), -30);
    wait(1);
    expectAt(scene->puri3, {575, 230}, "puri3 slid in again");

    // The flavour is asked for again, and the phase runs through from the start.
    ASSERT_TRUE(untilStep(PaniStep::kChooseFlavour));
    EXPECT_EQ(scene->taskLabel->text(), "Choose Your Favorite \nFlavor of Pani...");
    chooseAndWait(3);
    for (int round = 0; round < 3; ++round) {
        dip();
        EXPECT_FLOAT_EQ(water(3)->scale(), shrunk[round]) << "dip " << round + 1;
        pour();
    }
    EXPECT_EQ(scene->puri2->imageName(), "Puri_dish_pani3_prui.png");
    EXPECT_EQ(pani().fillPuriIndex, 333);
}

TEST_P(PaniWater, ARestartWhileTheOtherBowlsLeaveBringsNoSpoon) {
    openWater();
    tapNode(bowl(1));
    wait(0.5);
    tapNode(pani().resetButton);
    EXPECT_EQ(scene->stepIndex, PaniStep::kFlavourPopUp);
    wait(1);
    EXPECT_EQ(scene->stepIndex, PaniStep::kFlavourPopUp)
        << "the interrupted choice still brought the spoon";
    EXPECT_GT(pani().spoon->position().x, 1900.0f);
    ASSERT_TRUE(untilStep(PaniStep::kChooseFlavour));
    wait(0.5);
    // All three bowls are back at rest, and nothing else fires.
    expectAt(bowl(1), {960, 208}, "bowl 1");
    expectAt(bowl(2), {196, 400}, "bowl 2");
    expectAt(bowl(3), {196, 208}, "bowl 3");
    wait(3);
    EXPECT_EQ(scene->stepIndex, PaniStep::kChooseFlavour);
    EXPECT_GT(pani().spoon->position().x, 1900.0f);
}

TEST_P(PaniWater, AfterTheThirdPourTheBowlAndSpoonLeaveThenPraiseAndTheOnionBowl) {
    openWater();
    chooseAndWait(3);
    for (int round = 0; round < 3; ++round) {
        dip();
        pour();
    }
    ASSERT_EQ(scene->stepIndex, Step::kNone);
    const eng::Ticks filled = lastChangeTo(0);
    EXPECT_GT(pani().resetButton->position().x, 1900.0f);
    EXPECT_FALSE(scene->hintHand->visible());

    waitUntil(filled + 1_s - 1_frames);
    expectAt(bowl(3), {196, 208}, "the bowl waits a second");
    waitUntil(filled + 2_s - 1_frames);
    expectAt(bowl(3), {-600, 238}, "the bowl");
    expectAt(pani().paniBowlFront3, {-600, 238}, "the bowl's front");
    expectAt(pani().spoon, {-600, 238}, "the spoon");

    const auto bursts =
        trace.where("particle", {{"file", "explosion_0.plist"}}).since(filled).lines();
    ASSERT_FALSE(bursts.empty());
    // The ending is run from a call-back of the bowl's exit and takes its first step in that
    // frame: a frame short of two seconds, and so is what follows it.
    EXPECT_EQ(bursts.front().tick, filled + 2_s - 1_frames);
    const eng::Vec2 at = design({573, 214});
    EXPECT_TRUE(bursts.front().holds({{"x", at.x}, {"y", at.y}})) << bursts.front();
    const eng::Ticks star = trace.where("sound", {{"file", "all star .mp3"}}).since(filled).first();
    ASSERT_NE(star, harness::kNever);
    EXPECT_EQ(star, filled + 2_s - 1_frames);
    bool praised = false;
    for (const harness::TraceLine& line :
         trace.where("sound").since(filled + 2_s - 1_frames).lines())
        praised = praised || harness::isPraise(line.get<std::string>("file"));
    EXPECT_TRUE(praised);

    // The onion bowl comes in, full, and the first onion is asked for.
    ASSERT_TRUE(untilStep(PaniStep::kOnionLeft, 5));
    EXPECT_EQ(now() - filled, 2_s + 0.7_s + 1.5_s - 1_frames);
    expectAt(scene->onionBowl, {186, 238}, "the onion bowl");
    EXPECT_FLOAT_EQ(scene->onionInBowl->scale(), 1);
    EXPECT_EQ(pani().dipIndex, 1);
    EXPECT_TRUE(scene->hintHand->visible());
}

TEST_P(PaniWater, EachFlavourFillsThePurisLeftMiddleRightWithItsOwnPicture) {
    for (const FlavourCase& c : kFlavours) {
        SCOPED_TRACE(c.flavour);
        if (c.flavour == 1)
            openWater();
        else
            pani().Show_Pani_Bowl();
        ASSERT_TRUE(untilStep(PaniStep::kChooseFlavour));
        chooseAndWait(c.flavour);
        EXPECT_EQ(pani().spoonPani->imageName(), c.spoonWater);
        // The other two bowls have left; the chosen one stays.
        for (const FlavourCase& other : kFlavours)
            if (other.flavour != c.flavour) expectAt(bowl(other.flavour), other.away, "left");
        eng::Sprite* const order[] = {scene->puri1, scene->puri3, scene->puri2};
        for (int round = 0; round < 3; ++round) {
            dip();
            pour();
            for (int puri = 0; puri < 3; ++puri)
                EXPECT_EQ(order[puri]->imageName(),
                          puri <= round ? c.filledPuri : "Puri_dish_Masala_puri.png")
                    << "round " << round + 1 << ", " << order[puri]->name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pani, PaniWater, ::testing::Values(kDishes[0]), dishName);
