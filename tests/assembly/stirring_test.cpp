#include <ostream>
#include <string>

#include "tests/assembly/assembly_fixture.h"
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

// The shared course of Sev Puri, in a window of the test's shape, up to the masher on offer.
class AssemblyStirring : public harness::SceneTest<AssemblyScene, ::testing::TestWithParam<Shape>> {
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
    const float minScale = scene->minScale;
    while (now() < drop + 8_s - 1_frames) {
        const harness::WorkingEnd end =
            harness::workingEndInBowl(*scene->mixTool, 20 * minScale, bowl, kAssets);
        ASSERT_GT(end.pixels, 0);
        if (!end.astray.empty()) {
            const eng::Vec2 p = end.astray.front();
            ADD_FAILURE() << eng::ticksToSeconds(now() - drop) << " s into the stirring, "
                          << end.astray.size() << " of the " << end.pixels
                          << " pixels of the masher's plate are outside the bowl, one at (" << p.x
                          << ", " << p.y << ")";
            return;
        }
        runner->frame();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, AssemblyStirring,
                         ::testing::Values(Shape{"Design", {1136, 640}},
                                           Shape{"WidePhone", {2400, 1080}},
                                           Shape{"Tablet", {1024, 768}}),
                         shapeName);

}  // namespace
