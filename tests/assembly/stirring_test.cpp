#include <string>

#include "tests/assembly/assembly_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/tool_in_bowl.h"
#include "tests/support/window_shape.h"

namespace {

const std::string kAssets = CHAAT_SOURCE_DIR "/assets";

using harness::WindowShape;

// The shared course of Sev Puri, in a window of the test's shape, up to the masher on offer.
class AssemblyStirring
    : public harness::SceneTest<AssemblyScene, ::testing::TestWithParam<WindowShape>> {
  protected:
    void SetUp() override {
        makeEngine(GetParam().window);
        Level_Index = kit::kSevPuri;
        runScene(kit::SceneLayer::create<SevPuri>());
        for (const CourseStep& row : kCourse) {
            ASSERT_TRUE(untilStep(row.step)) << "step " << row.step;
            wait(3);
            if (row.step == Step::kMix) return;
            drag(scene.get()->*row.take, scene.get()->*row.onto);
        }
    }
};

// The masher is drawn over the big bowl's front, so its plate, its lowest 20 design units, must
// stay over the opening for the eight seconds of stirring.
TEST_P(AssemblyStirring, TheMasherStirsInsideTheBowl) {
    const eng::Ticks drop = drag(scene->mixTool, scene->dropZone);
    ASSERT_EQ(scene->stepIndex, Step::kNone);
    // The opening of "Bowl_Big_1.png", inside its rim, in its pixels.
    const harness::BowlView bowl{scene->mixBowl, scene->mixBowlFront, {190, 125}, {172, 67}};
    harness::expectStirringInBowl(
        *scene->mixTool, 20 * scene->minScale, bowl, kAssets, "the masher's plate", drop,
        drop + 8_s - 1_frames, [&] { return now(); }, [&] { runner->frame(); });
}

INSTANTIATE_TEST_SUITE_P(Windows, AssemblyStirring,
                         ::testing::Values(WindowShape{"Design", {1136, 640}},
                                           WindowShape{"WidePhone", {2400, 1080}},
                                           WindowShape{"Tablet", {1024, 768}}),
                         harness::caseName<WindowShape>);

}  // namespace
