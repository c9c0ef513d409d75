#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/interfaces/application.h"
#include "player/run_loop.h"
#include "player/script_parser.h"

namespace script {

struct RunResult {
    int exitCode = 0;  // 0 played to the end (or quit), 3 a line failed
    int line = 0;
    std::string file;  // the script file holding the line, empty for plain text
    std::string error;
    bool stopped = false;  // a `quit`, or the platform asked to stop
};

// Plays a script against whatever scene the stage runs. Every frame first takes the
// platform's events (a closed window stops the script, lifecycle events reach the game, a
// person's touches are ignored), then the script's touches, then steps the stage. A
// failing line writes a `script` trace line and ends the run with exit code 3.
//
// `run` plays it all at once. A host that owns the frame loop (a browser page) calls
// `start`, then `step` once for every frame it gives, until `step` returns false:
//
//     runner.start(script);
//     ... each frame: if (!runner.step()) report(runner.result());
class Runner {
  public:
    // `shotsDir` is where `shot` writes. Without one, or without a renderer, `shot` lines
    // take no picture: a script played to be watched leaves no files behind.
    Runner(eng::Engine& engine, eng::Application& app, eng::Platform& platform,
           std::string shotsDir);

    RunResult run(const Script& script);
    // One line; a failing one writes its `script` trace line as run() does.
    RunResult run(const Command& command);

    // The script must outlive the run.
    void start(const Script& script);
    // Runs the lines that take no time, then one frame; false (and no frame) once the script
    // has ended, failed or been stopped by the platform.
    bool step();
    const RunResult& result() const { return result_; }

    // Hands the game the platform's lifecycle events now, between frames; false when the
    // platform asked to stop.
    bool takePlatformEvents();

  private:
    using Touches = std::vector<std::pair<eng::TouchPhase, eng::Vec2>>;
    enum class Advance { Frame, Done, Stop, Fail };

    // How far the line under way has got.
    struct Progress {
        bool begun = false;
        eng::Ticks ran = 0;    // simulated time spent on it
        eng::Ticks limit = 0;  // `at`: the time it runs for
        int frames = 0;        // touch lines: frames given
        eng::Vec2 from, to;
    };

    // Moves the line under way on: either it wants a frame (with `touches`) or it is over.
    Advance advance(const Command& command, Touches& touches, std::string& error);
    Advance advanceTime(eng::Ticks limit);
    Advance until(const Command& command, std::string& error);
    Advance touchFrame(const Command& command, Touches& touches, std::string& error);
    Advance shot(const Command& command, std::string& error);
    Advance dump(const Command& command, std::string& error);
    // One frame with the given touches; false when the platform asked to stop.
    bool frame(const Touches& touches);
    bool finish(RunResult result);
    static RunResult stopped();

    eng::Engine& engine_;
    eng::Stage& stage_;
    eng::Application& app_;
    eng::Platform& platform_;
    std::string shotsDir_;
    const Script* script_ = nullptr;
    std::size_t next_ = 0;
    Progress progress_;
    bool over_ = true;
    RunResult result_;
};

}  // namespace script
