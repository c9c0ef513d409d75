#include <string>

#include "tests/assembly/assembly_fixture.h"

namespace {

bool oneOf(const std::string& image, std::initializer_list<const char*> frames) {
    for (const char* frame : frames)
        if (image == frame) return true;
    return false;
}

}  // namespace

using FillingCourse = AssemblyTest;

TEST_P(FillingCourse, StepsOpenInOrderWithNothingOpenBetweenADropAndTheNextStep) {
    playCourse();
    wait(3);
    std::vector<int> seen;
    for (const StepChange& change : steps) seen.push_back(change.step);
    // Twelve steps, each with kNone before it, and a last kNone make 25 entries; a further step
    // opened during the three second wait would fail the comparison.
    const std::vector<int> expected = {
        Step::kNone, Step::kPourPotato,    Step::kNone, Step::kPourChickpea,
        Step::kNone, Step::kPourOnion,     Step::kNone, Step::kTomatoScoop1,
        Step::kNone, Step::kTomatoScoop2,  Step::kNone, Step::kSalt,
        Step::kNone, Step::kPourCoriander, Step::kNone, Step::kMix,
        Step::kNone, Step::kToPlate,       Step::kNone, Step::kMasalaLeft,
        Step::kNone, Step::kMasalaMiddle,  Step::kNone, Step::kMasalaRight,
        Step::kNone};
    EXPECT_EQ(seen, expected);
}

// The first scoop empties over the same four seconds as the tomato grows in the bowl; the
// spoon that comes back for the second is full again, and stays so until it is tipped, then
// empties over four seconds too.
TEST_P(FillingCourse, TheSecondScoopOfTomatoIsFullWhenTheSpoonIsTakenUp) {
    playCourse(Step::kTomatoScoop2);
    EXPECT_FALSE(scene->pourSpoonLoad->visible());
    EXPECT_FLOAT_EQ(scene->pourSpoonLoad->scaleX(), 1.0f);
    press(centreOf(scene->pourSpoon));
    EXPECT_TRUE(scene->pourSpoonLoad->visible());
    EXPECT_FLOAT_EQ(scene->pourSpoonLoad->scaleX(), 1.0f);
    drag(scene->pourSpoon, scene->dropZone);
    ASSERT_EQ(scene->stepIndex, Step::kNone);
    // It empties from the frame of the drop, evenly over four seconds.
    const eng::Ticks tipped = steps.back().t;
    waitUntil(tipped + 2_s);
    EXPECT_FLOAT_EQ(scene->pourSpoonLoad->scaleX(), 0.5f);
    waitUntil(tipped + 4_s - 1_frames);
    EXPECT_GT(scene->pourSpoonLoad->scaleX(), 0.0f);
    waitUntil(tipped + 4_s);
    EXPECT_EQ(scene->pourSpoonLoad->scaleX(), 0.0f);
}

TEST_P(FillingCourse, StirringEndsEightSecondsAfterTheToolDropWhateverTheChildDoes) {
    playCourse(Step::kMix);
    drag(scene->mixTool, scene->dropZone);
    ASSERT_EQ(scene->stepIndex, Step::kNone);
    // The last recorded change is the drop's own switch to kNone, so the times below count from
    // the drop and not from the end of the taps.
    const eng::Ticks dropped = steps.back().t;

    // Taps on everything in reach change nothing.
    for (eng::Sprite* sprite : {scene->mixTool, scene->mixBowl, scene->alooBowl}) tapNode(sprite);
    waitUntil(dropped + 3.9_s);
    EXPECT_TRUE(oneOf(scene->mixFrame->imageName(),
                      {"Bowl_Big_1_Mix2.png", "Bowl_Big_1_Mix3.png", "Bowl_Big_1_Mix4.png"}))
        << scene->mixFrame->imageName();
    // 3.9 and 4.1 seconds lie on either side of the change from frames 2 to 4 to frames 5 to 8.
    wait(0.2);
    EXPECT_TRUE(oneOf(scene->mixFrame->imageName(), {"Bowl_Big_1_Mix5.png", "Bowl_Big_1_Mix6.png",
                                                     "Bowl_Big_1_Mix7.png", "Bowl_Big_1_Mix8.png"}))
        << scene->mixFrame->imageName();

    ASSERT_TRUE(
        runUntil([&] { return scene->mixFrame->imageName() == "Bowl_Big_1_Mix9.png"; }, 10));
    EXPECT_EQ(now() - dropped, 8_s);
    EXPECT_EQ(scene->mixTool->imageName(), "PP_Tool_1.png");
    EXPECT_FALSE(scene->alooInMix->visible());
    // The tool goes and the next button comes.
    ASSERT_TRUE(untilStep(Step::kToPlate, 5));
    // Less a frame: the button's part is run from a call-back and steps in that frame.
    EXPECT_EQ(now() - dropped, 8_s + 2.3_s - 1_frames);
    EXPECT_TRUE(scene->nextButton->visible());
}

TEST_P(FillingCourse, MasalaGoesOnlyOnTheAskedPuriAndThePortionGoesHome) {
    playCourse(Step::kMasalaLeft);
    // Left to right the puris are 1, 3, 2, which is the order of the three masala steps; adding
    // drop to kMasalaLeft needs those steps to have consecutive values.
    eng::Sprite* const targets[] = {scene->puri1, scene->puri3, scene->puri2};
    // For the second and third drops the wrong puri is puri 1, which already has its masala.
    eng::Sprite* const wrong[] = {scene->puri2, scene->puri1, scene->puri1};
    for (int drop = 0; drop < 3; ++drop) {
        const int step = Step::kMasalaLeft + drop;
        untilOffered(step);
        // Straight onto the wrong puri, passing over nothing else.
        drag(scene->mixBowl, wrong[drop], 1);
        EXPECT_EQ(scene->stepIndex, step) << "a drop on the wrong puri counts";
        EXPECT_EQ(scene->dragMode, step);

        drag(scene->mixBowl, targets[drop]);
        EXPECT_EQ(scene->stepIndex, Step::kNone);
        wait(1.6);
        const eng::Vec2 home = design(GetParam().masalaHomes[drop]);
        EXPECT_NEAR(scene->masalaPortion->position().x, home.x, 0.5f) << "drop " << drop;
        EXPECT_NEAR(scene->masalaPortion->position().y, home.y, 0.5f) << "drop " << drop;
    }
}

TEST_P(FillingCourse, EachPuriShowsItsMasala) {
    playCourse();
    wait(3);
    // Sev Puri shows its masala as separate heaps and keeps its puri picture; the other dishes
    // change the picture itself, so the test ends early here.
    if (auto* sev = dynamic_cast<SevPuri*>(scene.get())) {
        for (eng::Sprite* heap : {sev->puriMasala1, sev->puriMasala2, sev->puriMasala3})
            EXPECT_TRUE(heap->visible()) << heap->name();
        EXPECT_EQ(sev->puri1->imageName(), "Sev_Puri_Main.png");
        return;
    }
    for (eng::Sprite* puri : {scene->puri1, scene->puri2, scene->puri3})
        EXPECT_EQ(puri->imageName(), "Puri_dish_Masala_puri.png") << puri->name();
}

INSTANTIATE_TEST_SUITE_P(Dishes, FillingCourse, ::testing::ValuesIn(kDishes), dishName);
