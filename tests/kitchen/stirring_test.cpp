#include <string>

#include "tests/kitchen/kitchen_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/tool_in_bowl.h"
#include "tests/support/window_shape.h"

namespace {

const std::string kAssets = CHAAT_SOURCE_DIR "/assets";

using harness::WindowShape;

class KitchenStirring : public KitchenTest, public ::testing::WithParamInterface<WindowShape> {};

// The spoon's bowl, its lowest 60 design units, stays over the dough bowl's opening or behind
// its front wall for the five seconds of stirring.
TEST_P(KitchenStirring, TheSpoonStirsInsideTheBowl) {
    start(GetParam().window);
    playDoughToTheSpoon();
    const eng::Ticks drop = drag("mixTool", "dropZone");
    ASSERT_EQ(scene->stepIndex, Step::kNone);
    // The opening of "Bowl_pan1.png", inside its rim, in its pixels.
    const harness::BowlView bowl{scene->mixBowl, scene->mixBowlFront, {190, 125}, {172, 57}};
    harness::expectStirringInBowl(
        *scene->mixTool, 60 * scene->minScale, bowl, kAssets, "the spoon's bowl", drop,
        drop + 5_s - 1_frames, [&] { return now(); }, [&] { runner->frame(); });
}

INSTANTIATE_TEST_SUITE_P(Windows, KitchenStirring,
                         ::testing::Values(WindowShape{"Design", {1136, 640}},
                                           WindowShape{"WidePhone", {2400, 1080}},
                                           WindowShape{"Tablet", {1024, 768}}),
                         harness::caseName<WindowShape>);

}  // namespace
