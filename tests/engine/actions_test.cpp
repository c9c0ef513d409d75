/*
 * Runs actions on the nodes of a live scene and reads the outcome back. A test hands an action to
 * a node, steps the runner by frames or seconds, and compares the node's position, scale,
 * rotation, opacity or picture with the value due at that moment. Where the moment itself matters,
 * call-backs from `mark()` sit among the steps and note the stage's clock in `marks`. The clock
 * counts 600 ticks a second and a frame is 10 of them, so 30 frames make half a second.
 */
#include "engine/actions.h"

#include <gtest/gtest.h>

#include "engine/grid_container.h"
#include "engine/sprite.h"
#include "engine_fixture.h"

namespace {

using eng::Ticks;

class ActionsTest : public EngineTest {
  protected:
    // The stage's clock, in ticks, at each call-back of `marks`.
    std::function<void()> mark() {
        // The clock is read when the action runs, not when `mark()` is called, so marks built
        // together in one sequence can note different ticks.
        return [this] { marks.push_back(engine->stage().now()); };
    }
    std::vector<Ticks> marks;
};

TEST_F(ActionsTest, SequenceHandsLeftoverTimeOnAndInstantStepsCostNoFrame) {
    eng::Node* n = addBox();
    n->runAction(eng::sequence(eng::moveTo(0.5, {100, 0}), eng::call(mark()), eng::hide(),
                               eng::delay(0), eng::call(mark()), eng::moveTo(0.5, {100, 100}),
                               eng::call(mark())));
    runner->frames(30);
    // Made and first stepped in the frame ending at tick 10: half a second ends at tick 300.
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0], 300);
    // The hide and the empty delay lie between the two marks, so an equal tick shows that neither
    // cost a frame.
    EXPECT_EQ(marks[1], 300);
    EXPECT_FALSE(n->visible());
    EXPECT_EQ(n->position(), (eng::Vec2{100, 0}));
    runner->frames(30);
    ASSERT_EQ(marks.size(), 3u);
    // The second move counts from tick 300, where the first one ended, and so ends at 600; a frame
    // lost at the hand-over would make it 610.
    EXPECT_EQ(marks[2], 600);
    EXPECT_EQ(n->position(), (eng::Vec2{100, 100}));
    EXPECT_EQ(n->runningActionCount(), 0u);
}

TEST_F(ActionsTest, DurationsAddUpForSequencesAndTakeTheLongestForSpawns) {
    struct Case {
        const char* what;
        eng::ActionPtr action;
        Ticks ticks;
    };
    // At 600 ticks a second the sequence is 150 + 0 + 300 = 450, the spawn its one-second move,
    // and the repeat 3 times 60. Easing bends the path but not the length: 0.3 s stays 180. The
    // empty call-back is never run, as the actions are just asked for their length.
    Case cases[] = {
        {"sequence", eng::sequence(eng::delay(0.25), eng::show(), eng::delay(0.5)), 450},
        {"spawn", eng::spawn(eng::delay(0.25), eng::moveTo(1, {}), eng::call({})), 600},
        {"repeat", eng::repeat(eng::delay(0.1), 3), 180},
        {"forever", eng::repeatForever(eng::delay(0.1)), eng::Action::kForever},
        {"eased", eng::easeBackOut(eng::scaleTo(0.3, 2)), 180},
    };
    for (const Case& c : cases) EXPECT_EQ(c.action->duration(), c.ticks) << c.what;
}

TEST_F(ActionsTest, SpawnEndsWithItsLongestPartAndPassesTheRestOn) {
    eng::Node* n = addBox();
    n->runAction(eng::sequence(
        eng::spawn(eng::moveTo(0.25, {50, 0}), eng::scaleTo(0.5, 2), eng::call(mark())),
        eng::call(mark())));
    // 290 ticks: the move, 150 long, is done, but the scaling needs 300. The one mark so far is
    // the spawn's own; the one after the spawn still waits.
    runner->frames(29);
    EXPECT_EQ(marks.size(), 1u);
    EXPECT_EQ(n->position(), (eng::Vec2{50, 0}));
    runner->frame();
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[1], 300);
    EXPECT_FLOAT_EQ(n->scale(), 2);
}

TEST_F(ActionsTest, AnActionStartsFromTheStateAtItsFirstStep) {
    eng::Node* n = addBox();
    n->setPosition(0, 0);
    n->runAction(eng::moveTo(1, {100, 0}));
    n->setPosition(50, 0);  // before the first step: this is the start
    runner->advance(0.5);
    // Halfway from 50 to 100. A start taken when the action was handed over would be 0 and give 50
    // here.
    EXPECT_NEAR(n->position().x, 75, 1e-3);
}

TEST_F(ActionsTest, RotateToTurnsTheShortestWayRound) {
    struct Case {
        float from, to, halfway;
    } cases[] = {
        {350, 10, 360}, {10, 350, 0}, {0, 90, 45}, {0, -90, -45}, {-170, 170, -180}, {720, 30, 735},
    };
    for (const Case& c : cases) {
        eng::Node* n = addBox();
        n->setRotation(c.from);
        n->runAction(eng::rotateTo(1, c.to));
        runner->advance(0.5);
        // From 350 to 10 the short way is 20 degrees up, through 360, and from -170 to 170 it is
        // 20 down, through -180. Whole turns don't count: 720 stands where 0 does, so 30 is 30
        // degrees up and halfway is 735.
        EXPECT_NEAR(n->rotation(), c.halfway, 1e-3) << c.from << " to " << c.to;
        runner->advance(0.5);
        // The end is the angle as it was asked for, not the one the turn climbs to: 720 to 30
        // heads for 750 and then reads 30.
        EXPECT_FLOAT_EQ(n->rotation(), c.to) << c.from << " to " << c.to;
    }
}

TEST(EaseCurveTest, BackCurvesOvershootAndLandOnTheirEnds) {
    struct Case {
        float t, out, inOut;
    } cases[] = {
        {0.0f, 0.0f, 0.0f},        {0.25f, 0.8174f, -0.0998f}, {0.5f, 1.0877f, 0.5f},
        {0.75f, 1.0640f, 1.0998f}, {1.0f, 1.0f, 1.0f},
    };
    // `backOut` overshoots at the end alone, 1.0877 at the middle. `backInOut` does so at both
    // ends, dipping to -0.0998 and rising to 1.0998, mirrored about 0.5.
    for (const Case& c : cases) {
        EXPECT_NEAR(eng::backOut(c.t), c.out, 1e-3) << c.t;
        EXPECT_NEAR(eng::backInOut(c.t), c.inOut, 1e-3) << c.t;
    }
}

TEST_F(ActionsTest, EasedActionsOvershootOnTheWayAndEndOnTarget) {
    eng::Node* n = addBox();
    n->setScale(0);
    n->runAction(eng::easeBackOut(eng::scaleTo(0.6, 1)));
    runner->advance(0.3);
    // Scaling from 0 to 1 makes the scale equal to the curve's own value, about 1.0877 at half
    // time.
    EXPECT_NEAR(n->scale(), eng::backOut(0.5f), 1e-4);
    EXPECT_GT(n->scale(), 1.0f);
    runner->advance(0.3);
    EXPECT_FLOAT_EQ(n->scale(), 1.0f);
}

TEST_F(ActionsTest, RepeatsRestartTheirBodyFromTheNewState) {
    eng::Node* n = addBox();
    n->runAction(eng::repeat(eng::rotateBy(0.5, 90), 3));
    runner->advance(2);
    // Each round adds 90 to where the last one left the node; rounds that began again from 0 would
    // end at 90.
    EXPECT_FLOAT_EQ(n->rotation(), 270);

    eng::Node* m = addBox();
    m->runAction(eng::repeatForever(eng::sequence(eng::delay(0.25), eng::call(mark()))));
    runner->advance(1);
    // The two seconds above have already taken the clock to 1200, so the 150-tick rounds end from
    // 1350 on.
    const std::vector<Ticks> want{1350, 1500, 1650, 1800};
    EXPECT_EQ(marks, want);
}

#ifdef NDEBUG
// A body that takes no time never uses up the step it is given, so repeating it until the time is
// spent would not end. One round a frame gives three marks in three frames.
TEST_F(ActionsTest, ForeverOfAnInstantStepRunsOncePerFrameInsteadOfHanging) {
    eng::Node* n = addBox();
    n->runAction(eng::repeatForever(eng::call(mark())));
    runner->frames(3);
    EXPECT_EQ(marks.size(), 3u);
}
#endif

TEST_F(ActionsTest, FadesGoToFullAndToNothingFromWhereTheyStand) {
    eng::Node* n = addBox();
    n->setOpacity(100);
    n->runAction(eng::fadeIn(0.5));
    runner->advance(0.25);
    // Half of the 155 steps from 100 to 255 is 77.5, so about 178; a fade that began at 0 would
    // show 128.
    EXPECT_NEAR(n->opacity(), 178, 1);
    runner->advance(0.25);
    EXPECT_EQ(n->opacity(), 255);
    n->runAction(eng::fadeOut(0.1));
    runner->advance(0.1);
    EXPECT_EQ(n->opacity(), 0);
}

TEST_F(ActionsTest, ACallBackMayStopEveryActionOfItsNode) {
    eng::Node* n = addBox();
    // The call-back stops the very sequence it is running in, so the mark right behind it must not
    // run either, nor the other sequence's at 0.5 s.
    n->runAction(
        eng::sequence(eng::delay(0.1), eng::call([n] { n->stopAllActions(); }), eng::call(mark())));
    n->runAction(eng::sequence(eng::delay(0.5), eng::call(mark())));
    runner->advance(1);
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(n->runningActionCount(), 0u);
}

TEST_F(ActionsTest, RemoveSelfEndsTheNodeAndItsActions) {
    eng::Node* n = addBox();
    // Watched weakly so the test does not keep the node alive itself. `n` must not be used once
    // the node has been removed.
    std::weak_ptr<eng::Node> watch = n->shared_from_this();
    n->runAction(eng::sequence(eng::delay(0.1), eng::removeSelf(), eng::call(mark())));
    n->runAction(eng::sequence(eng::delay(0.5), eng::call(mark())));
    runner->advance(1);
    EXPECT_TRUE(watch.expired());
    // The removing sequence finishes its own instant steps; the other never runs again.
    EXPECT_EQ(marks.size(), 1u);
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(ActionsTest, AnimateShowsEachPictureInTurnAndKeepsTheLast) {
    auto sprite = eng::Sprite::create(eng::textures(), "red_4x2.png");
    eng::Sprite* s = scene->add(sprite);
    s->runAction(eng::animate({"blue_6x3.png", "red_4x2.png"}, 0.1, 2));
    struct Step {
        double seconds;
        const char* picture;
        float width;
    } steps[] = {{0.05, "blue_6x3.png", 6},
                 {0.1, "red_4x2.png", 4},
                 {0.1, "blue_6x3.png", 6},
                 {0.1, "red_4x2.png", 4},
                 {0.5, "red_4x2.png", 4}};
    // Two rounds of two pictures last 0.4 s. The first four looks fall at 0.05, 0.15, 0.25 and
    // 0.35 s, the middle of each picture's turn, and the last at 0.85 s, well after the end.
    for (const Step& st : steps) {
        runner->advance(st.seconds);
        EXPECT_EQ(s->imageName(), st.picture);
        EXPECT_EQ(s->contentSize().width, st.width);
    }
    // On a node that shows no picture it does nothing.
    eng::Node* plain = addBox();
    plain->runAction(eng::animate({"blue_6x3.png"}, 0.1));
    runner->advance(0.2);
    EXPECT_EQ(plain->contentSize().width, 10);
}

TEST_F(ActionsTest, WavesRunOnAGridAndSwitchOffWhenDone) {
    eng::GridContainer* grid = scene->add(eng::GridContainer::create());
    grid->runAction(eng::waves(1, 15, 10, 5, 20));
    runner->advance(0.5);
    EXPECT_TRUE(grid->wavesState().active);
    EXPECT_EQ(grid->wavesState().gridX, 15);
    EXPECT_EQ(grid->wavesState().waves, 5);
    EXPECT_NEAR(grid->wavesState().progress, 0.5, 1e-3);
    runner->advance(0.5);
    // The action clears the flag itself when its one second is over; nothing else here touches the
    // grid.
    EXPECT_FALSE(grid->wavesState().active);
}

}  // namespace
