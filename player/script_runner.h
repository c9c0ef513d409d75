#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/application.h"
#include "engine/stage.h"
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
class Runner {
  public:
    // `shotsDir` is where `shot` writes; with no renderer `shot` is skipped.
    Runner(eng::Stage& stage, eng::Application& app, eng::Platform& platform, std::string shotsDir);

    RunResult run(const Script& script);
    // One line; a failing one writes its `script` trace line as run() does.
    RunResult run(const Command& command);

  private:
    using Touches = std::vector<std::pair<eng::TouchPhase, eng::Vec2>>;
    enum class Outcome { Next, Stop, Fail };

    Outcome execute(const Command& command, std::string& error);
    Outcome touchCommand(const Command& command, std::string& error);
    Outcome until(const Command& command, std::string& error);
    Outcome shot(const Command& command, std::string& error);
    // One frame with the given touches; false when the platform asked to stop.
    bool frame(const Touches& touches = {});
    bool frames(eng::Ticks ticks);

    eng::Stage& stage_;
    eng::Application& app_;
    eng::Platform& platform_;
    std::string shotsDir_;
};

}  // namespace script
