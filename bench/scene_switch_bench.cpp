// The heaviest scene switch, the dish screen to the kitchen: the switch itself and the
// kitchen's first frame, to the moment it is drawn (in the hidden window: every drawing call
// finished). `vs_img_load` compares it with decoding the scene's picture files one after
// another with IMG_Load, decoding and switch alternating.
//
// Against a real window under an X server it leaves out: the wait for the frame's turn in the
// player's paced loop (up to a frame), the tap that asks for the switch, and the copy of the
// finished frame to the X server and its display; the outgoing scene, the switch, the
// decoding, the uploads and the drawing are all in.
//
// SceneSwitchFrames times every frame of the kitchen's opening after the switch, drawn and
// finished, while the rest of its pictures arrive: `longest_ms` is the longest, with helper
// threads and with none (the browser's case, where the main thread decodes them).
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_game.h"
#include "bench/plain_sdl_frame.h"
#include "engine/platform/sdl/sdl_renderer.h"
#include "kit/game_probe.h"
#include "kit/scene_manager.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Frees each surface before loading the next, so one decoded picture is held at a time and the
// freeing counts in the time. A file that fails to load gives null, which SDL_FreeSurface ignores.
double loadOneByOne(const std::vector<std::string>& paths) {
    const Clock::time_point start = Clock::now();
    for (const std::string& path : paths) SDL_FreeSurface(IMG_Load(path.c_str()));
    return secondsSince(start);
}

// One frame of `game`, to the moment it is drawn.
void drawnFrame(BenchGame& game) {
    game.stage().frame();
    if (game.renderer()) finishDrawing(game.renderer()->sdlRenderer());
}

// The game at its dish screen, drawing its frames; false (and the state skipped) when it
// cannot get there.
bool atTheDishScreen(BenchGame& game, benchmark::State& state) {
    if (!game.ready()) {
        state.SkipWithError(game.error().c_str());
        return false;
    }
    if (!game.play("sev_puri.script", "dish_selection.png")) {
        state.SkipWithError("the play-through did not reach the dish screen");
        return false;
    }
    game.drawFrames(true);
    return true;
}

void SceneSwitch(benchmark::State& state, BenchGame::Drawing drawing) {
    BenchGame game(drawing);
    if (!atTheDishScreen(game, state)) return;
    eng::Stage& stage = game.stage();

    std::vector<std::string> paths;
    double switchSeconds = 0, loadSeconds = 0;
    for (auto _ : state) {
        SceneManager::OnLevelScreen();
        drawnFrame(game);
        loadSeconds += loadOneByOne(paths);

        const Clock::time_point start = Clock::now();
        SceneManager::OnPlayArea();
        drawnFrame(game);
        const double switched = secondsSince(start);
        if (kit::GameProbe(stage).sceneName() != "PlayArea") {
            state.SkipWithError("the switch did not reach the kitchen");
            return;
        }
        state.SetIterationTime(switched);
        if (paths.empty()) {
            // The first round learns the kitchen's files; its switch is left out.
            for (const std::string& file : game.engine().textures().files())
                paths.push_back(game.engine().assets().path(file));
            continue;
        }
        switchSeconds += switched;
    }
    state.counters["vs_img_load"] = loadSeconds > 0 ? switchSeconds / loadSeconds : 0;
    state.counters["pictures"] = static_cast<double>(paths.size());
}

void SceneSwitchFrames(benchmark::State& state, std::optional<unsigned> helpers) {
    BenchGame game(BenchGame::Drawing::HiddenWindow, {1136, 640}, helpers);
    if (!atTheDishScreen(game, state)) return;
    // The advertisement break over the kitchen's opening, in frames.
    constexpr int kOpeningFrames = 5 * 60;
    double longest = 0, first = 0;
    for (auto _ : state) {
        SceneManager::OnLevelScreen();
        drawnFrame(game);
        Clock::time_point start = Clock::now();
        SceneManager::OnPlayArea();
        double slowest = 0;
        for (int i = 0; i < kOpeningFrames; ++i) {
            drawnFrame(game);
            const double took = secondsSince(start);
            if (i == 0) first = std::max(first, took);
            slowest = std::max(slowest, took);
            start = Clock::now();
        }
        state.SetIterationTime(slowest);
        longest = std::max(longest, slowest);
    }
    state.counters["longest_ms"] = longest * 1e3;
    state.counters["first_ms"] = first * 1e3;
}

BENCHMARK_CAPTURE(SceneSwitch, dish_screen_to_kitchen_headless, BenchGame::Drawing::None)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneSwitch, dish_screen_to_kitchen_in_window, BenchGame::Drawing::HiddenWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneSwitchFrames, kitchen_opening_with_helpers, std::nullopt)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneSwitchFrames, kitchen_opening_without_helpers, 0u)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
