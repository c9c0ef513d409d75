// A whole play-through headless, from launch, as CI plays it.
#include <benchmark/benchmark.h>

#include "bench/bench_game.h"

namespace {

// Each iteration builds a new game, so the time covers setting up the engine, launching, playing
// the script and tearing everything down. No state carries over from one run to the next.
void PlayThrough(benchmark::State& state, const char* script) {
    for (auto _ : state) {
        BenchGame game(BenchGame::Drawing::Never);
        if (!game.play(script)) {
            state.SkipWithError("the play-through failed");
            return;
        }
    }
}

BENCHMARK_CAPTURE(PlayThrough, pani_puri, "pani_puri.script")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlayThrough, dahi_puri, "dahi_puri.script")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PlayThrough, sev_puri, "sev_puri.script")->Unit(benchmark::kMillisecond);

}  // namespace
