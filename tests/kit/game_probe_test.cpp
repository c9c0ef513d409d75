/*
 * Checks that a probe made from the engine's stage reads scene name, nodes, touch, step state and
 * level as they stand, and that the step trace writes a line only when such state has changed.
 * Each test builds an engine, switches scenes through SceneManager and runs frames by hand. The
 * probe tests then compare readings with the live scene, while the trace tests compare the
 * recorded lines and the ticks they carry.
 */
#include "kit/game_probe.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "kit/kitchen_scene.h"
#include "kit/level_index.h"
#include "kit/scene_manager.h"
#include "kit/step_trace.h"
#include "tests/support/scene_fixture.h"

namespace {

using namespace harness::literals;
using Events = std::vector<harness::Json>;

harness::Json stepLine(int step, int drag) {
    return {{"ev", "step"}, {"stepIndex", step}, {"dragMode", drag}};
}

class GameProbeTest : public harness::SceneTest<> {
  protected:
    // Built anew on each call from the current engine, so makeEngine() has to come first.
    kit::GameProbe probe() const { return kit::GameProbe(engine->stage()); }
};

TEST_F(GameProbeTest, ReadsNothingWhileNoSceneRuns) {
    makeEngine();
    EXPECT_EQ(probe().sceneName(), "");
    EXPECT_FALSE(probe().kitchen());
    // An empty optional means there is no touch state to read, which differs from touch being off;
    // the later tests compare with an explicit optional<bool>(false) for that.
    EXPECT_FALSE(probe().touchOn());
    EXPECT_EQ(probe().node("playButton"), nullptr);
}

TEST_F(GameProbeTest, AFrontScreenHasANameNodesAndTouchButNoStepMachine) {
    makeEngine();
    SceneManager::OnMainMenu();
    runner->frame();
    EXPECT_EQ(probe().sceneName(), "MainMenu");
    EXPECT_FALSE(probe().kitchen());
    EXPECT_EQ(probe().touchOn(), std::optional<bool>(false)) << "off while its buttons come in";
    EXPECT_TRUE(runUntil([&] { return probe().touchOn() == std::optional<bool>(true); }, 5));
    ASSERT_NE(node("playButton"), nullptr);
    EXPECT_EQ(probe().node("playButton"), node("playButton"));
    EXPECT_EQ(probe().node("hintHand"), nullptr);
}

TEST_F(GameProbeTest, AKitchenScenesStepDragAndMenuAreReadAsTheyStand) {
    makeEngine();
    SceneManager::OnPlayArea();
    runner->frame();
    kit::KitchenScene* kitchen = running<kit::KitchenScene>();
    ASSERT_NE(kitchen, nullptr);
    EXPECT_EQ(probe().touchOn(), std::optional<bool>(false)) << "off for the opening break";
    // Set directly, with no frame run before the reading, so the probe must take the fields from
    // the scene itself.
    kitchen->stepIndex = 5;
    kitchen->dragMode = 3;
    kitchen->menuOpen = 1;
    const std::optional<kit::KitchenReading> reading = probe().kitchen();
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->step, 5);
    EXPECT_EQ(reading->drag, 3);
    EXPECT_TRUE(reading->menuOpen);
    kitchen->menuOpen = 0;
    EXPECT_FALSE(probe().kitchen()->menuOpen);
    Level_Index = 2;
    EXPECT_EQ(probe().level(), 2);
}

class StepTraceTest : public harness::SceneTest<> {
  protected:
    kit::KitchenScene& kitchen() { return *running<kit::KitchenScene>(); }
};

// The ticks follow the frames: frame 1 writes (0, 0), frame 2 nothing, frame 3 (5, 0), frame 4
// nothing, and the touch after frame 4 writes (5, 5) still stamped with tick 4.
TEST_F(StepTraceTest, ALineForEachStateTheFramesAndTouchesLeaveBehind) {
    makeEngine();
    kit::traceStepsAndLevel(engine->stage());
    SceneManager::OnPlayArea();
    runner->frame();  // the opening state, once
    runner->frame();
    kitchen().stepIndex = 5;
    runner->frame();
    // Undone before anyone looked: nothing to say.
    kitchen().dragMode = 5;
    kitchen().dragMode = 0;
    runner->frame();
    // A touch delivery looks too, before its frame.
    kitchen().dragMode = 5;
    engine->stage().dispatchTouch(eng::TouchPhase::Ended, {{0, {1, 1}}});
    EXPECT_EQ(trace.where("step").events(),
              (Events{stepLine(0, 0), stepLine(5, 0), stepLine(5, 5)}));
    EXPECT_EQ(trace.where("step").ticks(), (std::vector<eng::Ticks>{1_frames, 3_frames, 4_frames}));
}

// The last written state outlives its scene: SevPuri opens at (0, 0) in frame 4, equal to what the
// first kitchen left, so the next line comes with step 7 in frame 6.
TEST_F(StepTraceTest, TheNextSceneWritesNothingUntilItLeavesTheStateTheLastOneLeft) {
    makeEngine();
    kit::traceStepsAndLevel(engine->stage());
    SceneManager::OnPlayArea();
    runner->frame();
    SceneManager::OnMainMenu();
    runner->frames(2);
    SceneManager::OnSevPuri();
    runner->frames(2);
    ASSERT_EQ(sceneName(), "SevPuri");
    kitchen().stepIndex = 7;
    runner->frame();
    EXPECT_EQ(trace.where("step").events(), (Events{stepLine(0, 0), stepLine(7, 0)}));
    EXPECT_EQ(trace.where("step").ticks(), (std::vector<eng::Ticks>{1_frames, 6_frames}));
}

TEST_F(StepTraceTest, ALevelLineWhenTheDishChanges) {
    // Set before tracing starts, so 1 is the starting value and gets no line; 3 is seen in frame 2
    // and 2 in frame 4.
    Level_Index = 1;
    makeEngine();
    kit::traceStepsAndLevel(engine->stage());
    SceneManager::OnMainMenu();
    runner->frame();
    Level_Index = 3;
    runner->frames(2);
    Level_Index = 2;
    runner->frame();
    EXPECT_EQ(trace.where("level").values<int>("value"), (std::vector<int>{3, 2}));
    EXPECT_EQ(trace.where("level").ticks(), (std::vector<eng::Ticks>{2_frames, 4_frames}));
    EXPECT_FALSE(trace.where("step").any()) << "no kitchen scene ran";
}

}  // namespace
