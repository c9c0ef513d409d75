// Every moment of each play-through that a `shot` line names, drawn with the renderer's
// savings (only what shows, opaque rows without blending, nothing under what a later opaque
// picture fills, no clear under an opaque background) and without them, whole and blended
// after a clear: the two pictures are the same.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "engine/platform/sdl/sdl_renderer.h"
#include "tests/support/on_demand_view.h"
#include "tests/support/playthrough_walk.h"

namespace {

// Of 255, in any channel, alpha included.
constexpr int kTolerance = 1;

struct Walk {
    const char* name;
    const char* script;
    eng::Size window;
};

void PrintTo(const Walk& w, std::ostream* out) {
    *out << w.name;
}

class FillSavingsPictures : public harness::PlaythroughWalk<::testing::TestWithParam<Walk>> {};

TEST_P(FillSavingsPictures, AreTheSameAsEverythingDrawnWholeAndBlended) {
    launchGame(GetParam().window, harness::OnDemandView::factory());
    auto* view = dynamic_cast<harness::OnDemandView*>(engine->stage().view());
    ASSERT_NE(view, nullptr) << "no hidden window to draw in";
    auto* renderer = dynamic_cast<eng::SdlRenderer*>(&view->windowRenderer());
    ASSERT_NE(renderer, nullptr);
    int compared = 0;
    const script::RunResult result = walk(GetParam().script, [&](const script::Command& line) {
        if (line.kind != script::Command::Kind::Shot) return;
        renderer->setFillSavings(false);
        const eng::Image plain = view->picture(engine->stage());
        renderer->setFillSavings(true);
        const eng::Image spared = view->picture(engine->stage());
        ASSERT_FALSE(plain.empty()) << line.file;
        ASSERT_EQ(spared.width, plain.width) << line.file;
        ASSERT_EQ(spared.height, plain.height) << line.file;
        int most = 0;
        std::size_t where = 0;
        for (std::size_t i = 0; i < plain.rgba.size(); ++i) {
            const int off = std::abs(int(plain.rgba[i]) - int(spared.rgba[i]));
            if (off > most) most = off, where = i / 4;
        }
        EXPECT_LE(most, kTolerance)
            << line.file << ": off by " << most << " at (" << where % plain.width << ", "
            << where / plain.width << ") from the top-left";
        ++compared;
    });
    EXPECT_EQ(result.exitCode, 0) << "line " << result.line << ": " << result.error;
    EXPECT_GE(compared, 8) << "the play-through's shot lines";
    finish();
}

INSTANTIATE_TEST_SUITE_P(
    PlayThroughs, FillSavingsPictures,
    ::testing::Values(Walk{"sevPuri", "sev_puri.script", {1136, 640}},
                      Walk{"paniPuri", "pani_puri.script", {1136, 640}},
                      Walk{"dahiPuri", "dahi_puri.script", {1136, 640}},
                      Walk{"sevPuriOnAPhone", "sev_puri.script", {2400, 1080}}),
    [](const ::testing::TestParamInfo<Walk>& info) { return std::string(info.param.name); });

}  // namespace
