// The frying stages as the child sees them: each puri rounder and of a deeper gold than the
// stage before, measured on the pictures themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/picture_pixels.h"

namespace {

const std::string kPack = std::string(CHAAT_SOURCE_DIR) + "/assets/";

struct Look {
    int area = 0;    // opaque pixels
    int height = 0;  // rows from the highest opaque pixel to the lowest
    double saturation = 0;
    double hue = 0;  // degrees
};

// The body's colour leaves out the dark outline.
Look lookOf(const std::string& file) {
    const harness::PicturePixels& picture = harness::PicturePixels::of(kPack + file);
    Look look;
    int top = picture.height(), bottom = -1, body = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const eng::Color c = picture.at(x, y);
            if (!harness::PicturePixels::opaque(c)) continue;
            ++look.area;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            const int high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
            if (high < 115 || high == low) continue;
            ++body;
            look.saturation += static_cast<double>(high - low) / high;
            // Warm colours only: red is the highest channel.
            if (high == c.r) look.hue += 60.0 * (c.g - c.b) / (high - low);
        }
    look.height = bottom - top + 1;
    if (body > 0) look.saturation /= body, look.hue /= body;
    return look;
}

TEST(FryingStagePictures, EachStageIsRounderAndMoreGoldenThanTheLast) {
    const char* kStages[] = {"pan_Puri1.png", "pan_Puri2.png", "pan_Puri3.png", "pan_Puri4.png"};
    Look before = lookOf(kStages[0]);
    ASSERT_GT(before.area, 0) << kStages[0];
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(kStages[i]);
        const Look look = lookOf(kStages[i]);
        EXPECT_GE(look.area, before.area * 1.15) << "it has puffed up";
        EXPECT_GE(look.height, before.height + 10) << "it stands higher";
        EXPECT_GE(look.saturation, before.saturation + 0.03) << "a richer colour";
        if (i >= 2) {
            EXPECT_LE(look.hue, before.hue - 2) << "from gold towards golden brown";
        }
        before = look;
    }
}

// The Sev Puri dish ends on a flat puri, as its puris are served flat; it is still fried a
// deeper gold than the third stage.
TEST(FryingStagePictures, TheFlatSevPuriEndsMoreGoldenThanTheThirdStage) {
    const Look third = lookOf("pan_Puri3.png");
    const Look flat = lookOf("Sev_Puri.png");
    EXPECT_GE(flat.saturation, third.saturation + 0.03);
    EXPECT_LE(flat.hue, third.hue - 2);
}

}  // namespace
