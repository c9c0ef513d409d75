// One frame of a busy moment, held still and drawn into a hidden window over and over by the
// game's renderer, each time followed by two plain SDL programs drawing the same picture: the
// floor, which makes the very calls the renderer made, and the plain way, a clear and then
// every picture whole and blended, as a program without the renderer's economies draws it.
// The time is the game's; `vs_floor` and `vs_plain` are the game's time over theirs, the three
// alternating frame by frame, and `floor_ms` and `plain_ms` their own.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/bench_game.h"
#include "bench/busy_moments.h"
#include "bench/plain_sdl_frame.h"
#include "engine/platform/sdl/sdl_renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

double timed(SDL_Renderer* sdl, auto&& draw) {
    const Clock::time_point start = Clock::now();
    draw();
    finishDrawing(sdl);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void DrawFrame(benchmark::State& state, BusyMoment moment, eng::Size window) {
    BenchGame game(BenchGame::Drawing::HiddenWindow, window);
    if (!game.ready()) {
        state.SkipWithError(game.error().c_str());
        return;
    }
    if (!game.play(moment.script, moment.shot)) {
        state.SkipWithError("the play-through did not reach its moment");
        return;
    }
    eng::SdlRenderer& renderer = *game.renderer();
    SDL_Renderer* sdl = renderer.sdlRenderer();
    eng::Node& scene = *game.stage().runningScene();
    auto gameFrame = [&] {
        renderer.drawFrame(scene);
        renderer.present();
    };

    // The first frame puts the pictures on the GPU; the second, like every one after it,
    // lists its calls.
    gameFrame();
    eng::SdlFrameRecording calls;
    renderer.recordFrameDraws(&calls);
    gameFrame();
    renderer.recordFrameDraws(nullptr);
    drawPlainSdlFrame(sdl, calls.made);
    drawPlainSdlFrame(sdl, calls.plain);
    finishDrawing(sdl);

    double gameSeconds = 0, floorSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        const double drawn = timed(sdl, gameFrame);
        state.SetIterationTime(drawn);
        gameSeconds += drawn;
        floorSeconds += timed(sdl, [&] { drawPlainSdlFrame(sdl, calls.made); });
        plainSeconds += timed(sdl, [&] { drawPlainSdlFrame(sdl, calls.plain); });
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["vs_floor"] = floorSeconds > 0 ? gameSeconds / floorSeconds : 0;
    state.counters["vs_plain"] = plainSeconds > 0 ? gameSeconds / plainSeconds : 0;
    state.counters["floor_ms"] = frames > 0 ? floorSeconds / frames * 1e3 : 0;
    state.counters["plain_ms"] = frames > 0 ? plainSeconds / frames * 1e3 : 0;
    state.counters["draw_calls"] = static_cast<double>(calls.made.size());
    state.counters["plain_calls"] = static_cast<double>(calls.plain.size());
}

struct Moment {
    const char* name;
    BusyMoment moment;
};

constexpr Moment kMoments[] = {
    {"main_menu", kMainMenu},
    {"frying", kFrying},
    {"sev_puri_plate", kSevPuriPlate},
    {"bite_eating", kBiteEating},
};

// The design's window, and a phone's at its full resolution.
constexpr eng::Size kWindows[] = {{1136, 640}, {2400, 1080}};

const bool registered = [] {
    for (const eng::Size window : kWindows) {
        for (const Moment& m : kMoments) {
            const std::string name = std::string("DrawFrame/") + m.name + "/" +
                                     std::to_string(static_cast<int>(window.width)) + "x" +
                                     std::to_string(static_cast<int>(window.height));
            benchmark::RegisterBenchmark(name.c_str(), DrawFrame, m.moment, window)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
