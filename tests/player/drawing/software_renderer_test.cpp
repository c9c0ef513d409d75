// A play-through drawn by SDL's software renderer, the one the game falls back on where no
// accelerated renderer exists: every `shot` moment is drawn, and the pictures are those the GPU
// draws, but for what the software renderer has no blend for.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "tests/support/on_demand_view.h"
#include "tests/support/playthrough_walk.h"

namespace {

// The most the colour channels of a shot may differ on average (of 255) from the GPU's. The
// software renderer samples pictures without filtering (outlines differ by up to 250 in a pixel
// wide line), blends the additive particles normally and cannot erase bites: the shots of the
// play-through differ by 1.1 to 5.6. A picture missing or out of place goes far above.
constexpr double kMostMeanDifference = 8;

// Mean difference of the colour channels of two pictures of one size.
double meanDifference(const eng::Image& a, const eng::Image& b) {
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i) {
        if (i % 4 != 3) sum += static_cast<std::uint64_t>(std::abs(a.rgba[i] - b.rgba[i]));
    }
    return static_cast<double>(sum) / (static_cast<double>(a.rgba.size()) * 3 / 4);
}

class SoftwareRenderer : public harness::PlaythroughWalk<> {
  protected:
    // The picture of every `shot` line of the play-through, drawn by the renderer SDL picks
    // under `driver` (empty: its usual one).
    std::map<std::string, eng::Image> shots(const char* driver) {
        if (*driver) {
            ::setenv("SDL_RENDER_DRIVER", driver, 1);
        } else {
            ::unsetenv("SDL_RENDER_DRIVER");
        }
        std::map<std::string, eng::Image> taken;
        launchGame({1136, 640}, harness::OnDemandView::factory());
        auto* view = dynamic_cast<harness::OnDemandView*>(engine->stage().view());
        EXPECT_NE(view, nullptr) << "no hidden window to draw in";
        if (view) {
            const script::RunResult result = walk("sev_puri.script", [&](const script::Command& c) {
                if (c.kind == script::Command::Kind::Shot) {
                    taken[c.file] = view->picture(engine->stage());
                }
            });
            EXPECT_EQ(result.exitCode, 0) << "line " << result.line << ": " << result.error;
        }
        finish();
        ::unsetenv("SDL_RENDER_DRIVER");
        return taken;
    }
};

TEST_F(SoftwareRenderer, APlayThroughIsDrawnToItsEnd) {
    const std::map<std::string, eng::Image> software = shots("software");
    const std::map<std::string, eng::Image> usual = shots("");
    ASSERT_GE(software.size(), 15u) << "the play-through's shot lines";
    ASSERT_EQ(software.size(), usual.size());
    for (const auto& [name, picture] : software) {
        SCOPED_TRACE(name);
        ASSERT_EQ(picture.width, 1136);
        ASSERT_EQ(picture.height, 640);
        EXPECT_LT(meanDifference(picture, usual.at(name)), kMostMeanDifference);
    }
}

}  // namespace
