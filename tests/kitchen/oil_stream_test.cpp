// The oil as the child sees it poured: the stream leaves the tipped bottle's mouth and falls
// into the pan, on windows from 4:3 to 32:9.
#include <cmath>
#include <limits>
#include <string>

#include "tests/kitchen/kitchen_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/picture_pixels.h"
#include "tests/support/window_shape.h"

namespace {

const std::string kAssets = CHAAT_SOURCE_DIR "/assets";

using harness::WindowShape;

class OilStream : public KitchenTest, public ::testing::WithParamInterface<WindowShape> {
  protected:
    // The stream's pixels on the scene, a second into the pouring.
    std::vector<eng::Vec2> pouredStream() {
        start(GetParam().window);
        playDough();
        if (HasFatalFailure()) return {};
        playRolling();
        tapNode("nextButton");
        untilOffered(Step::kOil);
        const eng::Ticks drop = drag("oilBottle", "dropZone");
        waitUntil(drop + 1.5_s);
        EXPECT_TRUE(scene->oilStream->visible());
        const auto& picture =
            harness::PicturePixels::of(kAssets + "/" + scene->oilStream->imageName());
        return picture.opaqueOnScene(*scene->oilStream);
    }
};

// Its highest pixel is at the mouth, the middle of the open bottle's neck top, (55, 25) in the
// pixels of "OilMain.png" (110 x 250).
TEST_P(OilStream, LeavesTheBottlesMouth) {
    const std::vector<eng::Vec2> stream = pouredStream();
    ASSERT_FALSE(stream.empty());
    const auto& bottle = harness::PicturePixels::of(kAssets + "/OilMain.png");
    const eng::Vec2 mouth = scene->oilBottle->nodeToWorld().apply(bottle.contentPoint(55, 25));
    eng::Vec2 top{0, -std::numeric_limits<float>::max()};
    for (const eng::Vec2 p : stream)
        if (p.y > top.y) top = p;
    EXPECT_LT(std::hypot(top.x - mouth.x, top.y - mouth.y), 12 * scene->minScale)
        << "the stream starts at (" << top.x << ", " << top.y << "), the mouth is at (" << mouth.x
        << ", " << mouth.y << ")";
}

// Where the layout stands the bottle over the pan (not on a 4:3 window of another width than
// the three it knows: there the bottle pours from higher up), the stream's foot is over the
// pan's opening, (220, 92) in the pixels of "pan1.png", 166 by 61.
class OilStreamOverThePan : public OilStream {};

TEST_P(OilStreamOverThePan, FallsIntoThePan) {
    const std::vector<eng::Vec2> stream = pouredStream();
    ASSERT_FALSE(stream.empty());
    eng::Vec2 foot{0, std::numeric_limits<float>::max()};
    for (const eng::Vec2 p : stream)
        if (p.y < foot.y) foot = p;
    const auto& pan = harness::PicturePixels::of(kAssets + "/pan1.png");
    const eng::Vec2 inPan = scene->panBack->nodeToWorld().inverse().apply(foot);
    const float dx = (inPan.x - 220) / 166, dy = (pan.height() - inPan.y - 92) / 61;
    EXPECT_LE(dx * dx + dy * dy, 1.0f)
        << "the stream ends at (" << foot.x << ", " << foot.y << "), off the pan's opening";
}

INSTANTIATE_TEST_SUITE_P(Windows, OilStream,
                         ::testing::Values(WindowShape{"Design", {1136, 640}},
                                           WindowShape{"WidePhone", {2400, 1080}},
                                           WindowShape{"Tablet", {1024, 768}},
                                           WindowShape{"FourThirds", {1600, 1200}},
                                           WindowShape{"UltraWide", {2276, 640}}),
                         harness::caseName<WindowShape>);
INSTANTIATE_TEST_SUITE_P(Windows, OilStreamOverThePan,
                         ::testing::Values(WindowShape{"Design", {1136, 640}},
                                           WindowShape{"WidePhone", {2400, 1080}},
                                           WindowShape{"Tablet", {1024, 768}},
                                           WindowShape{"UltraWide", {2276, 640}}),
                         harness::caseName<WindowShape>);

}  // namespace
