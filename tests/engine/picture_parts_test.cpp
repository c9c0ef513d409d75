/*
 * Checks how a picture's measured coverage is cut into the rectangles to draw, and which of them
 * may skip blending. Each case gives a coverage, the picture's size and whether it is drawn at
 * full opacity, and lists the parts expected, in order.
 */
#include "engine/picture_parts.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Mirrors eng::PicturePart with an equality, so that whole lists can be compared in one EXPECT_EQ.
struct Part {
    float left, top, right, bottom;
    bool opaque;
    friend bool operator==(const Part&, const Part&) = default;
};

// Lets GoogleTest print a part readably when two lists differ.
std::ostream& operator<<(std::ostream& out, const Part& p) {
    return out << "{" << p.left << "," << p.top << " - " << p.right << "," << p.bottom
               << (p.opaque ? " opaque}" : " blended}");
}

std::vector<Part> parts(const eng::PixelCoverage& c, int w, int h, bool full) {
    std::vector<Part> out;
    for (const eng::PicturePart& p : eng::partsToDraw(c, w, h, full))
        out.push_back({p.left, p.top, p.right, p.bottom, p.opaque});
    return out;
}

struct Case {
    const char* what;
    // In order: left, top, right, bottom, then first opaque row and the row after the last. Right
    // and bottom are exclusive too.
    eng::PixelCoverage coverage;
    int w, h;
    bool fullOpacity;
    std::vector<Part> want;
};

// The box that shows grows by one pixel, within the picture, and the opaque rows shrink by one at
// a soft edge. With soft edges, rows 2-38 become 1-39 and opaque rows 10-30 become 11-29, giving
// three bands that meet without gap or overlap. Twelve opaque rows of 100 are not split off.
TEST(PictureParts, DrawsWhatShowsAndTheOpaqueRowsWithoutBlending) {
    const Case cases[] = {
        {"an opaque background", {0, 0, 64, 40, 0, 40}, 64, 40, true, {{0, 0, 64, 40, true}}},
        {"an opaque background faded",
         {0, 0, 64, 40, 0, 40},
         64,
         40,
         false,
         {{0, 0, 64, 40, false}}},
        // Rows 0-3 transparent, row 4 soft, rows 5-39 opaque: the soft row and the opaque one
        // filtering mixes it with are blended, the row above them too.
        {"a table",
         {0, 4, 64, 40, 5, 40},
         64,
         40,
         true,
         {{0, 3, 64, 6, false}, {0, 6, 64, 40, true}}},
        {"opaque rows between soft edges",
         {0, 2, 64, 38, 10, 30},
         64,
         40,
         true,
         {{0, 1, 64, 11, false}, {0, 11, 64, 29, true}, {0, 29, 64, 39, false}}},
        {"a disc in transparent margins",
         {6, 5, 15, 14, 0, 0},
         20,
         20,
         true,
         {{5, 4, 16, 15, false}}},
        {"margins at the picture's edges",
         {0, 0, 20, 17, 0, 0},
         20,
         20,
         true,
         {{0, 0, 20, 18, false}}},
        {"too few opaque rows to be worth two draws more",
         {0, 0, 64, 100, 40, 52},
         64,
         100,
         true,
         {{0, 0, 64, 100, false}}},
        {"nothing that shows", {0, 0, 0, 0, 0, 0}, 20, 20, true, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parts(c.coverage, c.w, c.h, c.fullOpacity), c.want) << c.what;
    }
}

}  // namespace
