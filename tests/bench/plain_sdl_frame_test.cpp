// The two plain SDL programs the drawing benchmark compares the game with draw the picture the
// game draws: the floor, making the calls the renderer made, a ripple's children included, and
// the plain way, a clear and then every picture whole and blended.
#include "bench/plain_sdl_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "engine/platform/sdl/sdl_renderer.h"
#include "tests/support/on_demand_view.h"
#include "tests/support/playthrough_walk.h"

namespace {

// Of 255, in any colour channel.
constexpr int kTolerance = 1;

// The window's own pixels as the calls so far left them, before they are shown.
eng::Image windowPixels(SDL_Renderer* renderer) {
    eng::Image image;
    SDL_GetRendererOutputSize(renderer, &image.width, &image.height);
    image.rgba.assign(static_cast<std::size_t>(image.width) * image.height * 4, 0);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                         image.width * 4);
    return image;
}

// Empty when the colours of `a` and `b` are alike everywhere; else how many pixels differ, and
// the most.
std::string difference(const eng::Image& a, const eng::Image& b) {
    if (a.width != b.width || a.height != b.height || a.empty()) return "not the same size";
    int most = 0, pixels = 0;
    for (std::size_t p = 0; p < a.rgba.size() / 4; ++p) {
        int off = 0;
        for (std::size_t c = 0; c < 3; ++c)
            off = std::max(off, std::abs(int(a.rgba[p * 4 + c]) - int(b.rgba[p * 4 + c])));
        most = std::max(most, off);
        pixels += off > kTolerance;
    }
    if (pixels == 0) return "";
    return std::to_string(pixels) + " pixels differ, by up to " + std::to_string(most);
}

using PlainSdlFrame = harness::PlaythroughWalk<>;

TEST_F(PlainSdlFrame, TheFloorAndThePlainWayDrawWhatTheGameDraws) {
    launchGame({1136, 640}, harness::OnDemandView::factory());
    auto* view = dynamic_cast<harness::OnDemandView*>(engine->stage().view());
    ASSERT_NE(view, nullptr) << "no hidden window to draw in";
    auto* renderer = dynamic_cast<eng::SdlRenderer*>(&view->windowRenderer());
    ASSERT_NE(renderer, nullptr);
    SDL_Renderer* sdl = renderer->sdlRenderer();
    // The menu and the frying both ripple; the plate is the busiest.
    std::set<std::string> moments = {"main_menu.png", "frying.png", "sev_puri_plate.png"};
    const script::RunResult result = walk("sev_puri.script", [&](const script::Command& line) {
        if (line.kind != script::Command::Kind::Shot || moments.erase(line.file) == 0) return;
        eng::SdlFrameRecording calls;
        renderer->setRootTransform(engine->stage().sceneToView());
        renderer->drawFrame(*engine->stage().runningScene());
        renderer->recordFrameDraws(&calls);
        renderer->drawFrame(*engine->stage().runningScene());
        renderer->recordFrameDraws(nullptr);
        const eng::Image game = windowPixels(sdl);
        replayDrawCalls(sdl, calls.made);
        EXPECT_EQ(difference(windowPixels(sdl), game), "") << "the floor, at " << line.file;
        replayDrawCalls(sdl, calls.plain);
        EXPECT_EQ(difference(windowPixels(sdl), game), "") << "the plain way, at " << line.file;
    });
    EXPECT_EQ(result.exitCode, 0) << "line " << result.line << ": " << result.error;
    EXPECT_TRUE(moments.empty()) << "the moments, in the script's shot lines";
    finish();
}

}  // namespace
