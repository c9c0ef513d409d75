#include "tests/assembly/assembly_fixture.h"

namespace {

// One topping course of Pani Puri: what is carried, from where, and what each drop shows.
struct ToppingCase {
    const char* name;
    int firstStep;
    eng::Sprite* AssemblyScene::*bowl;
    eng::Sprite* AssemblyScene::*piece;
    eng::Sprite* AssemblyScene::*onPuri[3];  // in the order of the drops
    eng::Vec2 setDown[3];                    // design
};

const ToppingCase kToppings[] = {
    {"onion",
     PaniStep::kOnionLeft,
     &AssemblyScene::onionBowl,
     &AssemblyScene::onionPiece,
     {&AssemblyScene::puriOnion1, &AssemblyScene::puriOnion3, &AssemblyScene::puriOnion2},
     {{445, 310}, {580, 250}, {680, 340}}},
    {"coriander",
     Step::kCorianderLeft,
     &AssemblyScene::bhajiBowl,
     &AssemblyScene::bhajiPiece,
     {&AssemblyScene::puriBhaji1, &AssemblyScene::puriBhaji3, &AssemblyScene::puriBhaji2},
     {{450, 310}, {580, 250}, {680, 340}}},
};

// The puri each drop asks for, and one it does not.
eng::Sprite* AssemblyScene::*const kAsked[] = {&AssemblyScene::puri1, &AssemblyScene::puri3,
                                               &AssemblyScene::puri2};
eng::Sprite* AssemblyScene::*const kNotAsked[] = {&AssemblyScene::puri2, &AssemblyScene::puri1,
                                                  &AssemblyScene::puri1};

}  // namespace

// Onion and coriander on the Pani Puri plate, reached by playing the water phase (opened by
// calling Show_Pani_Bowl() straight after the opening, as the end of the masala step does).
class PaniToppings : public AssemblyTest {
  protected:
    PaniPuri& pani() { return static_cast<PaniPuri&>(*scene); }

    void playWater() {
        untilOffered(Step::kPourPotato);
        pani().Show_Pani_Bowl();
        ASSERT_TRUE(untilStep(PaniStep::kChooseFlavour));
        tapNode(pani().paniBowl1);
        for (int round = 0; round < 3; ++round) {
            ASSERT_TRUE(untilStep(PaniStep::kDipSpoon));
            tapNode(pani().spoon);
            wait(1.05);
            tapNode(pani().spoon);
            ASSERT_TRUE(runUntil([&] { return scene->stepIndex != PaniStep::kPourWater; }, 5));
        }
    }
};

TEST_P(PaniToppings, OnlyTheAskedPuriTakesThePieceAndTheCoursesLeadToEating) {
    playWater();
    for (const ToppingCase& course : kToppings) {
        SCOPED_TRACE(course.name);
        eng::Sprite* bowl = scene.get()->*course.bowl;
        eng::Sprite* piece = scene.get()->*course.piece;
        for (int drop = 0; drop < 3; ++drop) {
            SCOPED_TRACE(drop);
            const int step = course.firstStep + drop;
            ASSERT_TRUE(untilStep(step));
            wait(2.5);
            eng::Sprite* onPuri = scene.get()->*course.onPuri[drop];
            // Straight onto the wrong puri, passing over nothing else.
            drag(bowl, scene.get()->*kNotAsked[drop], 1);
            EXPECT_EQ(scene->stepIndex, step);
            EXPECT_EQ(scene->dragMode, step);
            EXPECT_FALSE(onPuri->visible());

            drag(bowl, scene.get()->*kAsked[drop]);
            EXPECT_EQ(scene->stepIndex, Step::kNone);
            EXPECT_EQ(scene->dragMode, Step::kNone);
            EXPECT_TRUE(onPuri->visible());
            const eng::Vec2 at = design(course.setDown[drop]);
            EXPECT_NEAR(piece->position().x, at.x, 0.5f);
            EXPECT_NEAR(piece->position().y, at.y, 0.5f);
        }
    }
    // The coriander bowl leaves, and then the plate is offered for eating.
    ASSERT_TRUE(untilStep(Step::kBite, 3));
    ASSERT_TRUE(runUntil([&] { return scene->taskBoard->scale() > 0; }, 3));
    EXPECT_EQ(scene->taskLabel->text(), "Tap to Eat...");
    // One burst ends the water, one each topping course.
    EXPECT_EQ(trace.where("particle", {{"file", "explosion_0.plist"}}).count(), 3u);
    const eng::Vec2 away = design({-600, 238});
    EXPECT_NEAR(scene->bhajiBowl->position().x, away.x, 0.5f);
    EXPECT_NEAR(scene->onionBowl->position().x, away.x, 0.5f);
    for (eng::Sprite* AssemblyScene::*topping :
         {&AssemblyScene::puriOnion1, &AssemblyScene::puriOnion2, &AssemblyScene::puriOnion3,
          &AssemblyScene::puriBhaji1, &AssemblyScene::puriBhaji2, &AssemblyScene::puriBhaji3})
        EXPECT_TRUE((scene.get()->*topping)->visible());
}

INSTANTIATE_TEST_SUITE_P(Pani, PaniToppings, ::testing::Values(kDishes[0]), dishName);
