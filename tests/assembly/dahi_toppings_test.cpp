/*
 * Carries the sev and then the coriander onto the three puris of the Dahi Puri scene, after the
 * curd has been served. One test tries a wrong puri before the right one at each drop; the other
 * records the steps from the first dip to the bite and compares the whole sequence. Both are
 * driven by the same tables, indexed by the drop number 0 to 2, so the rows for bowls, targets and
 * wrong puris must keep the same order.
 */
#include <vector>

#include "tests/assembly/dahi_fixture.h"

namespace {

// A topping course: its first step, the bowl to take from, the sprite each drop shows on
// puri1, puri3, puri2 in turn.
struct Course {
    // Used in failure messages only.
    const char* name;
    int firstStep;
    eng::Sprite* AssemblyScene::*bowl;
    eng::Sprite* AssemblyScene::*onPuri[3];
};

// The step of a drop is firstStep plus its number, so the left, middle and right steps of a
// topping have to be consecutive.
constexpr Course kCourses[] = {
    {"sev",
     Step::kSevLeft,
     &AssemblyScene::sevBowl,
     {&AssemblyScene::puriSev1, &AssemblyScene::puriSev3, &AssemblyScene::puriSev2}},
    {"coriander",
     Step::kCorianderLeft,
     &AssemblyScene::bhajiBowl,
     {&AssemblyScene::puriBhaji1, &AssemblyScene::puriBhaji3, &AssemblyScene::puriBhaji2}},
};

constexpr eng::Sprite* AssemblyScene::*kTargets[] = {&AssemblyScene::puri1, &AssemblyScene::puri3,
                                                     &AssemblyScene::puri2};
// A puri that does not cover the target, for each drop.
constexpr eng::Sprite* AssemblyScene::*kWrong[] = {&AssemblyScene::puri2, &AssemblyScene::puri1,
                                                   &AssemblyScene::puri1};

}  // namespace

class DahiToppings : public DahiTest {
  protected:
    // Returns when the third pour has ended, before the sev bowl has come in; untilOffered does
    // the waiting for it.
    void reachToppings() {
        reachCurd();
        for (int round = 0; round < 3; ++round) serveCurd();
    }
    // Hides the play of AssemblyTest that takes a CourseStep; playCourse still calls that one.
    void play(const Course& course, int drop) {
        untilOffered(course.firstStep + drop);
        drag(scene.get()->*course.bowl, scene.get()->*kTargets[drop]);
    }
};

TEST_P(DahiToppings, ADropOnAnyOtherPuriDoesNothingAndTheAskedOneTakesTheTopping) {
    reachToppings();
    for (const Course& course : kCourses)
        for (int drop = 0; drop < 3; ++drop) {
            const int step = course.firstStep + drop;
            untilOffered(step);
            // Hidden until the right drop, then visible at once.
            eng::Sprite* shown = scene.get()->*course.onPuri[drop];
            // Reads all three sprites of the topping, so a drop that shows the topping on some
            // other puri is noticed too.
            const auto shownNow = [&] {
                std::vector<bool> v;
                for (eng::Sprite* AssemblyScene::*sprite : course.onPuri)
                    v.push_back((scene.get()->*sprite)->visible());
                return v;
            };
            const std::vector<bool> before = shownNow();
            // Straight onto the wrong puri, passing over nothing else.
            drag(scene.get()->*course.bowl, scene.get()->*kWrong[drop], 1);
            // The wrong drop leaves both the step and the drag armed, so the same bowl can be
            // taken again without waiting.
            EXPECT_EQ(scene->stepIndex, step) << course.name << " drop " << drop;
            EXPECT_EQ(scene->dragMode, step) << course.name << " drop " << drop;
            EXPECT_EQ(shownNow(), before) << course.name << " drop " << drop;
            EXPECT_FALSE(shown->visible()) << course.name << " drop " << drop;

            drag(scene.get()->*course.bowl, scene.get()->*kTargets[drop]);
            // Checked straight after the drop: the step closes at once, and the next opens only
            // later, which is why each round begins with untilOffered.
            EXPECT_EQ(scene->stepIndex, Step::kNone) << course.name << " drop " << drop;
            EXPECT_EQ(scene->dragMode, Step::kNone) << course.name << " drop " << drop;
            EXPECT_TRUE(shown->visible()) << course.name << " drop " << drop;
        }
}

TEST_P(DahiToppings, CurdSevAndCorianderFollowInOrderUntilTapToEat) {
    reachCurd();
    // The index of the last step recorded so far, the first kCurdDip. It is taken before the curd
    // is served, so the opening and the potato step stay out of the comparison.
    const std::size_t opened = steps.size() - 1;
    for (int round = 0; round < 3; ++round) serveCurd();
    for (const Course& course : kCourses)
        for (int drop = 0; drop < 3; ++drop) play(course, drop);
    ASSERT_TRUE(untilStep(Step::kBite, 5));

    std::vector<int> seen;
    for (std::size_t i = opened; i < steps.size(); ++i) seen.push_back(steps[i].step);
    // Twenty entries: three pairs of dip and pour with nothing between them, then kNone before
    // each of the six topping steps and before the bite. An extra or repeated entry fails as well
    // as a missing one.
    const std::vector<int> expected = {
        DahiStep::kCurdDip, DahiStep::kCurdPour,   DahiStep::kCurdDip, DahiStep::kCurdPour,
        DahiStep::kCurdDip, DahiStep::kCurdPour,   Step::kNone,        Step::kSevLeft,
        Step::kNone,        Step::kSevMiddle,      Step::kNone,        Step::kSevRight,
        Step::kNone,        Step::kCorianderLeft,  Step::kNone,        Step::kCorianderMiddle,
        Step::kNone,        Step::kCorianderRight, Step::kNone,        Step::kBite};
    EXPECT_EQ(seen, expected);

    // The coriander bowl leaves in a second, then the pop-up opens.
    wait(1.5);
    EXPECT_EQ(scene->taskLabel->text(), "Tap to Eat...");
    EXPECT_TRUE(scene->taskBoard->visible());
    // Touch is off while the pop-up is up.
    EXPECT_FALSE(scene->touchListener->enabled());
}

INSTANTIATE_TEST_SUITE_P(Dahi, DahiToppings, ::testing::Values(kDahiPuriDish), dishName);
