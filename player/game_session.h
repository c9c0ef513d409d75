#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/platform/headless/headless_platform.h"
#include "player/script_runner.h"

// The game launched headless as the program launches it, on an engine of its own, with a
// script runner to play it. One at a time: the newest is the current engine.
class GameSession {
  public:
    struct Options {
        std::string assetDir;
        std::uint32_t seed = 1;
        std::string settingsPath;
        eng::Trace::Sink trace;  // none: no trace
        // Every picture decoded, on `decodeHelpers` helper threads (none: as many as the
        // processors the process may use allow), as when a view draws; otherwise pictures are
        // only measured.
        bool picturesDecoded = false;
        std::optional<unsigned> decodeHelpers = std::nullopt;
    };
    explicit GameSession(const Options& options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    eng::Stage& stage() { return engine_->stage(); }
    script::Runner& runner() { return *runner_; }

  private:
    std::unique_ptr<eng::Engine> engine_;
    eng::HeadlessPlatform platform_;
    std::unique_ptr<script::Runner> runner_;
};
