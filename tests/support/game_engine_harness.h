#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/game_scenes.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/platform/headless/headless_runner.h"
#include "engine/platform/headless/headless_view.h"
#include "engine/platform/sdl/sdl_backends.h"
#include "engine/ticks.h"

// One frame of the headless clock, in seconds: the unit of the tests' timing tolerances.
inline constexpr double kFrame = 1.0 / 60.0;

// What the fixtures that play the game headless share: the engine over the game's assets
// with recorded sound and a caught trace, frames run until a condition, node centres in
// window points and the moments of trace lines.
namespace harness {

// A current engine with its trace caught into `lines` and the game's scenes registered as the
// entry point registers them; the recording audio backend, which the engine owns, is handed
// out through `recorder` when asked for.
inline std::unique_ptr<eng::Engine> gameEngine(eng::Size window, const std::string& settingsPath,
                                               std::vector<std::string>& lines,
                                               const std::string& assetDir = CHAAT_SOURCE_DIR
                                               "/assets",
                                               eng::RecordingAudioBackend** recorder = nullptr) {
    eng::Engine::Options options;
    options.assetDir = assetDir;
    options.windowSize = window;
    auto audio = std::make_unique<eng::RecordingAudioBackend>();
    if (recorder) *recorder = audio.get();
    auto engine =
        std::make_unique<eng::Engine>(options, eng::sdlBackends(settingsPath, std::move(audio)));
    engine->setViewFactory(eng::headlessViews());
    registerGameScenes();
    engine->trace().setSink([&lines](const std::string& line) { lines.push_back(line); });
    return engine;
}

// Frames until `done` holds; false when it does not within `seconds`.
inline bool runUntil(eng::Stage& stage, eng::HeadlessRunner& runner,
                     const std::function<bool()>& done, double seconds) {
    const double end = eng::ticksToSeconds(stage.now()) + seconds;
    while (!done()) {
        if (eng::ticksToSeconds(stage.now()) > end) return false;
        runner.frame();
    }
    return true;
}

// Window point of a node's box centre (the layers cover the window from its origin).
inline eng::Vec2 windowCentreOf(const eng::Node& node) {
    const eng::Vec2 local = node.boundingBox().center();
    return node.parent() ? node.parent()->toWorldSpace(local) : local;
}

// The simulated time stamped on a trace line.
inline double stampOf(const std::string& line) {
    return std::stod(line.substr(line.find("\"t\":") + 4));
}

// Moments of the trace lines holding `fragment`, from `since` on.
inline std::vector<double> timesOf(const std::vector<std::string>& lines,
                                   const std::string& fragment, double since) {
    std::vector<double> out;
    for (const std::string& line : lines) {
        if (line.find(fragment) == std::string::npos) continue;
        const double t = stampOf(line);
        if (t >= since - 1e-9) out.push_back(t);
    }
    return out;
}

}  // namespace harness
