#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/interfaces/platform_events.h"

namespace eng {
class SdlRenderer;
}

// The game played in-process for the benchmarks: an engine over the bundled pack with its
// trace off and its sound only recorded, headless or drawing into a hidden window, launched
// as the platform launches it.
class BenchGame {
  public:
    // Never: nothing will draw, so pictures are only measured, as the headless player runs.
    // None: nothing draws, but pictures are decoded as for a window.
    enum class Drawing { Never, None, HiddenWindow };
    // The game laid out for, and drawn into, a window of `window` pixels, its pictures
    // decoded on `helpers` helper threads (none: as many as the processors allow).
    explicit BenchGame(Drawing drawing, eng::Size window = {1136, 640},
                       std::optional<unsigned> helpers = std::nullopt);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    // False when the hidden window could not be made (the reason is in error()).
    bool ready() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Plays the play-through `script` (a file of scripts/) from launch to its end, or up to
    // its line `shot NAME`, which is not taken. No shot is ever written. False when a line
    // fails.
    bool play(const std::string& script, const std::string& untilShot = {});

    // Whether the stage's frames draw into the hidden window. Off at first, so playing up to a
    // moment costs no drawing; what the game draws into its own canvases is drawn regardless.
    void drawFrames(bool on);

    eng::Stage& stage() { return engine_->stage(); }
    eng::Engine& engine() { return *engine_; }
    // The window's renderer; null headless.
    eng::SdlRenderer* renderer() const;

  private:
    std::string settingsPath_;
    std::string error_;
    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<eng::Platform> platform_;
    class HeldView;
    HeldView* held_ = nullptr;
};
