#include <ostream>
#include <string>

#include "tests/kitchen/kitchen_fixture.h"
#include "tests/support/tool_in_bowl.h"

namespace {

const std::string kAssets = CHAAT_SOURCE_DIR "/assets";

struct Shape {
    const char* name;
    eng::Size window;
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

std::string shapeName(const ::testing::TestParamInfo<Shape>& info) {
    return info.param.name;
}

class KitchenStirring : public KitchenTest, public ::testing::WithParamInterface<Shape> {};

// The spoon's bowl, its lowest 60 design units, stays over the dough bowl's opening or behind
// its front wall for the five seconds of stirring.
TEST_P(KitchenStirring, TheSpoonStirsInsideTheBowl) {
    start(GetParam().window);
    playDoughToTheSpoon();
    const eng::Ticks drop = drag("mixTool", "dropZone");
    ASSERT_EQ(scene->stepIndex, Step::kNone);
    // The opening of "Bowl_pan1.png", inside its rim, in its pixels.
    const harness::BowlView bowl{scene->mixBowl, scene->mixBowlFront, {190, 125}, {172, 57}};
    const float minScale = scene->minScale;
    while (now() < drop + 5_s - 1_frames) {
        const harness::WorkingEnd end =
            harness::workingEndInBowl(*scene->mixTool, 60 * minScale, bowl, kAssets);
        ASSERT_GT(end.pixels, 0);
        if (!end.astray.empty()) {
            const eng::Vec2 p = end.astray.front();
            ADD_FAILURE() << eng::ticksToSeconds(now() - drop) << " s into the stirring, "
                          << end.astray.size() << " of the " << end.pixels
                          << " pixels of the spoon's bowl are outside the bowl, one at (" << p.x
                          << ", " << p.y << ")";
            return;
        }
        runner->frame();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, KitchenStirring,
                         ::testing::Values(Shape{"Design", {1136, 640}},
                                           Shape{"WidePhone", {2400, 1080}},
                                           Shape{"Tablet", {1024, 768}}),
                         shapeName);

}  // namespace
