// One frame of a busy moment, held still and drawn into the hidden window over and over by the
// game's renderer, each time followed by the floor: the same draw calls from a plain SDL loop.
// The time is the game's; `vs_floor` is the game's time over the floor's, frame by frame
// alternating, and `floor_ms` the floor's own.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_game.h"
#include "bench/busy_moments.h"
#include "bench/plain_sdl_frame.h"
#include "engine/platform/sdl/sdl_renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void DrawFrame(benchmark::State& state, BusyMoment moment) {
    BenchGame game(BenchGame::Drawing::HiddenWindow);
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

    // The first frame puts the pictures on the GPU; the second, like every one after it,
    // lists its calls.
    renderer.drawFrame(scene);
    renderer.present();
    eng::SdlDrawList calls;
    renderer.recordFrameDraws(&calls);
    renderer.drawFrame(scene);
    renderer.present();
    renderer.recordFrameDraws(nullptr);
    drawPlainSdlFrame(sdl, calls);
    finishDrawing(sdl);

    double gameSeconds = 0, floorSeconds = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        renderer.drawFrame(scene);
        renderer.present();
        finishDrawing(sdl);
        const double drawn = secondsSince(start);
        state.SetIterationTime(drawn);
        gameSeconds += drawn;

        const Clock::time_point floorStart = Clock::now();
        drawPlainSdlFrame(sdl, calls);
        finishDrawing(sdl);
        floorSeconds += secondsSince(floorStart);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["vs_floor"] = floorSeconds > 0 ? gameSeconds / floorSeconds : 0;
    state.counters["floor_ms"] = frames > 0 ? floorSeconds / frames * 1e3 : 0;
    state.counters["draw_calls"] = static_cast<double>(calls.size());
}

BENCHMARK_CAPTURE(DrawFrame, main_menu, kMainMenu)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawFrame, frying, kFrying)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawFrame, sev_puri_plate, kSevPuriPlate)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawFrame, bite_eating, kBiteEating)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
