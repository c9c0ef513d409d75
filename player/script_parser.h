#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ticks.h"
#include "engine/touch.h"
#include "player/script_condition.h"
#include "player/script_target.h"

namespace script {

// One line of a script, understood.
struct Command {
    enum class Kind {
        Wait,   // ticks: whole frames to run
        At,     // ticks: the time since launch to run up to
        Until,  // condition, ticks: whole frames allowed
        Touch,  // phase at target, in a frame of its own
        Tap,    // began and ended at target in one frame
        Drag,   // target to target2 with `moves` moved events
        Shot,   // file: a plain .png file name
        Dump,   // file: the node name, empty for every named node
        Background,
        Foreground,
        Quit,
        Include,  // file: the script to run in place, relative to this script's folder
    };
    Kind kind = Kind::Quit;
    int line = 0;
    std::string source;  // the line's words, for messages
    eng::Ticks ticks = 0;
    Condition condition;
    eng::TouchPhase phase = eng::TouchPhase::Began;
    Target target, target2;
    int moves = 0;
    std::string file;
    std::string origin;  // the script file the line was read from, empty for plain text
};

struct Script {
    std::vector<Command> commands;
    int errorLine = 0;      // the first wrong line, 0 when every line was understood
    std::string errorFile;  // the file holding that line, empty for plain text
    std::string error;
    bool ok() const { return errorLine == 0; }
};

// `include` lines stay as they are: loadScript (player/script_include.h) runs them in place.
Script parseScript(std::string_view text);

}  // namespace script
