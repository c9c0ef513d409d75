/*
 * Checks the measuring of a picture's alpha: the smallest box holding every pixel that is not
 * fully transparent, and the longest run of rows opaque across the whole width. Pictures are made
 * from a function of x and y, measured, and compared edge by edge; a last test covers pictures
 * whose bytes do not match their size.
 */
#include "engine/pixel_coverage.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A w x h picture whose alpha at (x, y) from the top-left is `alpha(x, y)`; colours grey.
eng::Image picture(int w, int h, const std::function<int(int, int)>& alpha) {
    eng::Image image;
    image.width = w;
    image.height = h;
    // Fills all four channels with grey; the loop then overwrites each pixel's fourth byte, its
    // alpha. The cast comes first so that the product is not computed in int.
    image.rgba.assign(static_cast<std::size_t>(w) * h * 4, 128);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.rgba[(static_cast<std::size_t>(y) * w + x) * 4 + 3] =
                static_cast<std::uint8_t>(alpha(x, y));
    return image;
}

struct Case {
    const char* what;
    int w, h;
    std::function<int(int, int)> alpha;
    // Left, top, right, bottom, then the opaque rows' top and bottom; right and both bottoms are
    // exclusive, and an empty run is 0, 0.
    eng::PixelCoverage want;
};

// The disc keeps pixels less than 5 from (10, 9), so x runs 6-14 and y 5-13, giving {6, 5, 15,
// 14}. Where rows 2 and 5 are broken, runs 0-1, 3-4 and 6-9 remain and the last is longest. Where
// row 4 holds one alpha of 254, runs 0-3 and 5-8 tie at four rows, and the first is kept.
TEST(PixelCoverage, FindsTheBoxThatShowsAndTheLongestRunOfOpaqueRows) {
    const Case cases[] = {
        {"opaque throughout", 7, 5, [](int, int) { return 255; }, {0, 0, 7, 5, 0, 5}},
        {"transparent throughout", 7, 5, [](int, int) { return 0; }, {0, 0, 0, 0, 0, 0}},
        {"a half-transparent picture", 7, 5, [](int, int) { return 128; }, {0, 0, 7, 5, 0, 0}},
        // A table: transparent rows on top, a soft edge, then opaque to the bottom.
        {"a table",
         9,
         12,
         [](int x, int y) { return y < 4    ? 0
                                   : y == 4 ? (x % 2 ? 90 : 0)
                                            : 255; },
         {0, 4, 9, 12, 5, 12}},
        {"a disc in transparent margins",
         20,
         20,
         [](int x, int y) { return (x - 10) * (x - 10) + (y - 9) * (y - 9) < 25 ? 255 : 0; },
         {6, 5, 15, 14, 0, 0}},
        {"one pixel in the last corner",
         6,
         4,
         [](int x, int y) { return x == 5 && y == 3 ? 1 : 0; },
         {5, 3, 6, 4, 0, 0}},
        {"the longer of two opaque runs",
         5,
         10,
         [](int x, int y) { return y == 2 || (y == 5 && x == 4) ? 200 : 255; },
         {0, 0, 5, 10, 6, 10}},
        {"a row opaque but for one pixel splits the run",
         5,
         9,
         [](int x, int y) { return y == 4 && x == 0 ? 254 : 255; },
         {0, 0, 5, 9, 0, 4}},
    };
    // Compared field by field, so that a failure names the edge that is off.
    for (const Case& c : cases) {
        const eng::PixelCoverage got = eng::measureCoverage(picture(c.w, c.h, c.alpha));
        EXPECT_EQ(got.left, c.want.left) << c.what;
        EXPECT_EQ(got.top, c.want.top) << c.what;
        EXPECT_EQ(got.right, c.want.right) << c.what;
        EXPECT_EQ(got.bottom, c.want.bottom) << c.what;
        EXPECT_EQ(got.opaqueTop, c.want.opaqueTop) << c.what;
        EXPECT_EQ(got.opaqueBottom, c.want.opaqueBottom) << c.what;
    }
}

// A 4 x 4 picture needs 64 bytes and this one has 8, two opaque pixels. Those must not count as
// showing, and the measuring must not rely on width and height alone.
TEST(PixelCoverage, APictureWithoutItsPixelsShowsNothing) {
    eng::Image short_of_bytes;
    short_of_bytes.width = 4;
    short_of_bytes.height = 4;
    short_of_bytes.rgba.assign(8, 255);
    EXPECT_TRUE(eng::measureCoverage(eng::Image{}).nothingShows());
    EXPECT_TRUE(eng::measureCoverage(short_of_bytes).nothingShows());
    EXPECT_FALSE(eng::measureCoverage(short_of_bytes).hasOpaqueRows());
}

}  // namespace
