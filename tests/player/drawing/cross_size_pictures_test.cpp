// The same moments of each play-through (its `shot` lines) drawn in a 1136 x 640 window and in
// the larger 16:9 windows of phones and desktops: once the larger pictures are scaled down they
// differ from the small one only as resampling makes them differ, so every piece is placed and
// sized with the window as its surroundings are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/on_demand_view.h"
#include "tests/support/playthrough_walk.h"

namespace {

// Pictures are compared a quarter of the design's size, each pixel the mean of the area it
// covers, so an edge that resampling moves by a fraction of a pixel changes it a little and a
// piece of another size or place changes it a lot.
constexpr int kCoarseWidth = 284;
constexpr int kCoarseHeight = 160;
// The most a colour channel of one coarse pixel may differ (of 255). The windows' own
// resampling stays under 33 on every picture of the three play-throughs, at the sharp edges of
// the outlines, the stars and the hint hand; a piece of the wrong size, or a few design pixels
// out of place, goes far above it along its edges.
constexpr int kTolerance = 40;

// Mean colour of each cell of a kCoarseWidth x kCoarseHeight grid laid over the picture, the
// pixels a cell's edge cuts counted by the share of them inside it.
struct Coarse {
    std::vector<float> rgb;  // rows top to bottom

    static Coarse of(const eng::Image& image) {
        Coarse out;
        out.rgb.assign(std::size_t{kCoarseWidth} * kCoarseHeight * 3, 0.0f);
        const double cellW = static_cast<double>(image.width) / kCoarseWidth;
        const double cellH = static_cast<double>(image.height) / kCoarseHeight;
        // The share of pixel `p` inside the cell spanning [from, from + size).
        auto overlap = [](int p, double from, double size) {
            return std::max(0.0, std::min(p + 1.0, from + size) - std::max<double>(p, from));
        };
        for (int cy = 0; cy < kCoarseHeight; ++cy) {
            const double y0 = cy * cellH;
            for (int cx = 0; cx < kCoarseWidth; ++cx) {
                const double x0 = cx * cellW;
                double sum[3] = {0, 0, 0};
                for (int y = static_cast<int>(y0); y < std::min<double>(y0 + cellH, image.height);
                     ++y) {
                    const double wy = overlap(y, y0, cellH);
                    for (int x = static_cast<int>(x0);
                         x < std::min<double>(x0 + cellW, image.width); ++x) {
                        const double w = wy * overlap(x, x0, cellW);
                        const std::size_t i = (std::size_t(y) * image.width + x) * 4;
                        for (int c = 0; c < 3; ++c) sum[c] += w * image.rgba[i + c];
                    }
                }
                for (int c = 0; c < 3; ++c)
                    out.rgb[(std::size_t(cy) * kCoarseWidth + cx) * 3 + c] =
                        static_cast<float>(sum[c] / (cellW * cellH));
            }
        }
        return out;
    }
};

// Where two coarse pictures differ most, in design coordinates (y up), and how many cells
// differ by more than the tolerance.
struct Difference {
    float worst = 0;
    float designX = 0, designY = 0;
    int cellsOver = 0;
};

Difference compare(const Coarse& a, const Coarse& b) {
    Difference d;
    for (int cy = 0; cy < kCoarseHeight; ++cy)
        for (int cx = 0; cx < kCoarseWidth; ++cx) {
            float cell = 0;
            for (int c = 0; c < 3; ++c) {
                const std::size_t i = (std::size_t(cy) * kCoarseWidth + cx) * 3 + c;
                cell = std::max(cell, std::abs(a.rgb[i] - b.rgb[i]));
            }
            if (cell > kTolerance) ++d.cellsOver;
            if (cell > d.worst) {
                d.worst = cell;
                d.designX = (cx + 0.5f) * 1136.0f / kCoarseWidth;
                d.designY = 640.0f - (cy + 0.5f) * 640.0f / kCoarseHeight;
            }
        }
    return d;
}

struct Window {
    const char* name;
    eng::Size size;
};

constexpr Window kDesign{"1136x640", {1136, 640}};
constexpr Window kLarger[] = {{"1920x1080", {1920, 1080}}, {"2272x1280", {2272, 1280}}};

// A play-through and its first moment to draw: the front screens and the kitchen, the same in
// each, are drawn in one of them only.
struct Playthrough {
    const char* script;
    const char* firstShot;
};

void PrintTo(const Playthrough& p, std::ostream* out) {
    *out << p.script;
}

class CrossSizePictures : public harness::PlaythroughWalk<::testing::TestWithParam<Playthrough>> {
  protected:
    // The picture of every `shot` line of the script from its first one on, by its name, played
    // in `window`.
    std::map<std::string, Coarse> shots(const Window& window) {
        std::map<std::string, Coarse> taken;
        launchGame(window.size, harness::OnDemandView::factory());
        auto* view = dynamic_cast<harness::OnDemandView*>(engine->stage().view());
        EXPECT_NE(view, nullptr) << "no hidden window to draw in";
        if (!view) return taken;
        bool drawing = false;
        const script::RunResult result = walk(GetParam().script, [&](const script::Command& line) {
            if (line.kind != script::Command::Kind::Shot) return;
            drawing = drawing || line.file == GetParam().firstShot;
            if (!drawing) return;
            const eng::Image image = view->picture(engine->stage());
            EXPECT_EQ(image.width, static_cast<int>(window.size.width)) << line.file;
            if (!image.empty()) taken[line.file] = Coarse::of(image);
        });
        EXPECT_EQ(result.exitCode, 0)
            << window.name << ", line " << result.line << ": " << result.error;
        finish();
        return taken;
    }
};

TEST_P(CrossSizePictures, LargerWindowsShowTheSamePictureAtEveryShot) {
    const std::map<std::string, Coarse> design = shots(kDesign);
    ASSERT_GE(design.size(), 5u) << "the play-through's shot lines";
    for (const Window& window : kLarger) {
        const std::map<std::string, Coarse> larger = shots(window);
        ASSERT_EQ(larger.size(), design.size()) << window.name;
        for (const auto& [name, small] : design) {
            const Difference d = compare(larger.at(name), small);
            EXPECT_EQ(d.cellsOver, 0)
                << name << " in " << window.name << ": " << d.cellsOver
                << " cells differ by more than " << kTolerance << ", most (" << d.worst
                << ") at design (" << d.designX << ", " << d.designY << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PlayThroughs, CrossSizePictures,
                         ::testing::Values(Playthrough{"sev_puri.script", "loading_screen.png"},
                                           Playthrough{"pani_puri.script", "filling_poured.png"},
                                           Playthrough{"dahi_puri.script", "filling_poured.png"}),
                         [](const ::testing::TestParamInfo<Playthrough>& info) {
                             const std::string script = info.param.script;
                             return script.substr(0, script.find('_')) + "Puri";
                         });

}  // namespace
