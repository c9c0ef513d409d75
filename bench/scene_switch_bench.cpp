// The heaviest scene switch, the dish screen to the kitchen: the switch itself and the
// kitchen's first frame (drawn, in the window). `vs_img_load` compares it with decoding the
// same picture files one after another with IMG_Load, switch and decoding alternating.
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/bench_game.h"
#include "kit/game_probe.h"
#include "kit/scene_manager.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double loadOneByOne(const std::vector<std::string>& paths) {
    const Clock::time_point start = Clock::now();
    for (const std::string& path : paths) SDL_FreeSurface(IMG_Load(path.c_str()));
    return secondsSince(start);
}

void SceneSwitch(benchmark::State& state, BenchGame::Drawing drawing) {
    BenchGame game(drawing);
    if (!game.ready()) {
        state.SkipWithError(game.error().c_str());
        return;
    }
    if (!game.play("sev_puri.script", "dish_selection.png")) {
        state.SkipWithError("the play-through did not reach the dish screen");
        return;
    }
    game.drawFrames(true);
    eng::Stage& stage = game.stage();

    std::vector<std::string> paths;
    double switchSeconds = 0, loadSeconds = 0;
    for (auto _ : state) {
        SceneManager::OnLevelScreen();
        stage.frame();

        const Clock::time_point start = Clock::now();
        SceneManager::OnPlayArea();
        stage.frame();
        const double switched = secondsSince(start);
        if (kit::GameProbe(stage).sceneName() != "PlayArea") {
            state.SkipWithError("the switch did not reach the kitchen");
            return;
        }
        state.SetIterationTime(switched);
        switchSeconds += switched;

        if (paths.empty()) {
            for (const std::string& file : game.engine().textures().files())
                paths.push_back(game.engine().assets().path(file));
        }
        loadSeconds += loadOneByOne(paths);
    }
    state.counters["vs_img_load"] = loadSeconds > 0 ? switchSeconds / loadSeconds : 0;
    state.counters["pictures"] = static_cast<double>(paths.size());
}

BENCHMARK_CAPTURE(SceneSwitch, dish_screen_to_kitchen_headless, BenchGame::Drawing::None)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneSwitch, dish_screen_to_kitchen_in_window, BenchGame::Drawing::HiddenWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
