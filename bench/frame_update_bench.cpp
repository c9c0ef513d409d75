// The game's own frame, headless: input, timers, actions, particles, no drawing.
#include <benchmark/benchmark.h>

#include "bench/bench_game.h"
#include "bench/busy_moments.h"

namespace {

// The play-through up to the moment runs once, outside the timing. The game is not held still
// afterwards: each iteration runs the next frame, so the result averages over the frames that
// follow the moment, not over one repeated frame.
void FrameUpdate(benchmark::State& state, BusyMoment moment) {
    BenchGame game(BenchGame::Drawing::None);
    if (!game.play(moment.script, moment.shot)) {
        state.SkipWithError("the play-through did not reach its moment");
        return;
    }
    for (auto _ : state) game.stage().frame();
}

BENCHMARK_CAPTURE(FrameUpdate, main_menu, kMainMenu)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameUpdate, frying, kFrying)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameUpdate, sev_puri_plate, kSevPuriPlate)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameUpdate, bite_eating, kBiteEating)->Unit(benchmark::kMicrosecond);

}  // namespace
