/*
 * Turns script text into a list of Commands without running anything or looking up a node.
 * parseScript cuts the text into rows, splits each into words and uses the first word to pick a
 * LineParser from a fixed table; that parser checks the remaining words and fills in a fresh
 * Command. The first row that fails ends the work and empties the list, so a caller gets either
 * the whole script or one error with its line number.
 */
#include "player/script_parser.h"

#include <functional>
#include <map>

#include "player/script_text.h"

namespace script {
namespace {

constexpr double kDefaultWithin = 60.0;
constexpr int kDefaultMoves = 12;
// With the two extra frames for press and release, one drag line takes at most 10002 frames.
constexpr int kMostMoves = 10000;

using Words = std::vector<std::string>;
// Fills `c` from the words after the command; false with `error` set.
using LineParser = std::function<bool(const Words& args, Command& c, std::string& error)>;

// Both bounds are inclusive, so equal ones demand an exact count. The parsers call this before
// they read `args` by index.
bool expectCount(const Words& args, std::size_t low, std::size_t high, const char* form,
                 std::string& error) {
    if (args.size() >= low && args.size() <= high) return true;
    error = std::string("expected '") + form + "'";
    return false;
}

bool secondsArg(const std::string& word, double& out, std::string& error) {
    if (parseSeconds(word, out)) return true;
    error = "bad number of seconds '" + word + "'";
    return false;
}

// The returned parser keeps `form` as a bare pointer, so it must point to text that lives as long
// as the table, as the string literals there do.
LineParser touchLine(eng::TouchPhase phase, const char* form) {
    return [phase, form](const Words& args, Command& c, std::string& error) {
        if (!expectCount(args, 1, 1, form, error)) return false;
        c.kind = Command::Kind::Touch;
        c.phase = phase;
        return parseTarget(args[0], c.target, error);
    };
}

LineParser bareLine(Command::Kind kind, const char* form) {
    return [kind, form](const Words& args, Command& c, std::string& error) {
        c.kind = kind;
        return expectCount(args, 0, 0, form, error);
    };
}

bool parseWait(const Words& args, Command& c, std::string& error) {
    double seconds = 0.0;
    // The order matters: `args[0]` exists only once the count has been accepted.
    if (!expectCount(args, 1, 1, "wait S", error) || !secondsArg(args[0], seconds, error)) {
        return false;
    }
    c.kind = Command::Kind::Wait;
    // Rounded to the nearest whole frame: a wait of less than half a frame becomes 0 ticks, and
    // the runner then passes the line without a frame.
    c.ticks = wholeFrames(seconds);
    return true;
}

bool parseAt(const Words& args, Command& c, std::string& error) {
    double seconds = 0.0;
    if (!expectCount(args, 1, 1, "at S", error) || !secondsArg(args[0], seconds, error)) {
        return false;
    }
    c.kind = Command::Kind::At;
    // Kept as an exact time, not rounded to frames. The runner takes whole frames until they cover
    // it.
    c.ticks = eng::secondsToTicks(seconds);
    return true;
}

bool parseUntil(const Words& args, Command& c, std::string& error) {
    Words condition = args;
    double within = kDefaultWithin;
    // The limit is recognised only as the last two words: `until touch on within 5` leaves `touch
    // on` as the condition and 5 as the seconds. The size test also keeps the index from wrapping
    // below zero on a shorter line.
    if (condition.size() >= 2 && condition[condition.size() - 2] == "within") {
        if (!secondsArg(condition.back(), within, error)) return false;
        condition.resize(condition.size() - 2);
    }
    c.kind = Command::Kind::Until;
    c.ticks = wholeFrames(within);
    return parseCondition(condition, c.condition, error);
}

bool parseTap(const Words& args, Command& c, std::string& error) {
    c.kind = Command::Kind::Tap;
    return expectCount(args, 1, 1, "tap T", error) && parseTarget(args[0], c.target, error);
}

bool parseDrag(const Words& args, Command& c, std::string& error) {
    if (!expectCount(args, 2, 3, "drag T1 T2 [N]", error)) return false;
    c.kind = Command::Kind::Drag;
    std::int32_t moves = kDefaultMoves;
    // Zero moves are allowed: the drag is then a press at one end and a release at the other, with
    // nothing between. A third word that is not a whole number fails before its value is compared.
    if (args.size() == 3 && (!parseInteger(args[2], moves) || moves < 0 || moves > kMostMoves)) {
        error = "bad number of moves '" + args[2] + "'";
        return false;
    }
    c.moves = moves;
    return parseTarget(args[0], c.target, error) && parseTarget(args[1], c.target2, error);
}

// Only a plain file name: a script must not write outside the folder given by --shots.
bool plainPngName(const std::string& name) {
    constexpr std::string_view kSuffix = ".png";
    // A bare `.png` is refused for having no name. The length test must come first, since `size()
    // - 4` would wrap on a shorter word.
    if (name.size() <= kSuffix.size() || name.compare(name.size() - 4, 4, kSuffix) != 0) {
        return false;
    }
    // Both slashes are refused on every system. The leading dot rules out hidden names: `.a.png`
    // fails, `a.b.png` passes.
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name[0] != '.';
}

bool parseShot(const Words& args, Command& c, std::string& error) {
    if (!expectCount(args, 1, 1, "shot NAME.png", error)) return false;
    if (!plainPngName(args[0])) {
        error = "shot needs a plain file name ending in .png, not '" + args[0] + "'";
        return false;
    }
    c.kind = Command::Kind::Shot;
    c.file = args[0];
    return true;
}

bool parseDump(const Words& args, Command& c, std::string& error) {
    if (!expectCount(args, 0, 1, "dump [NODE]", error)) return false;
    c.kind = Command::Kind::Dump;
    c.file = args.empty() ? std::string() : args[0];
    return true;
}

bool parseInclude(const Words& args, Command& c, std::string& error) {
    if (!expectCount(args, 1, 1, "include FILE", error)) return false;
    c.kind = Command::Kind::Include;
    // The path is stored as written; its file is not opened here.
    c.file = args[0];
    return true;
}

const std::map<std::string, LineParser>& lineParsers() {
    // Built once, on the first call, and only read afterwards. Names must match exactly, case
    // included. A new command needs an entry here and a case in Runner::advance.
    static const std::map<std::string, LineParser> parsers = {
        {"wait", parseWait},
        {"at", parseAt},
        {"until", parseUntil},
        {"tap", parseTap},
        {"press", touchLine(eng::TouchPhase::Began, "press T")},
        {"move", touchLine(eng::TouchPhase::Moved, "move T")},
        {"release", touchLine(eng::TouchPhase::Ended, "release T")},
        {"cancel", touchLine(eng::TouchPhase::Cancelled, "cancel T")},
        {"drag", parseDrag},
        {"shot", parseShot},
        {"dump", parseDump},
        {"background", bareLine(Command::Kind::Background, "background")},
        {"foreground", bareLine(Command::Kind::Foreground, "foreground")},
        {"quit", bareLine(Command::Kind::Quit, "quit")},
        {"include", parseInclude},
    };
    return parsers;
}

}  // namespace

Script parseScript(std::string_view text) {
    Script script;
    int line = 0;
    while (!text.empty()) {
        // Counted before empty and comment rows are skipped, so the number matches the row in the
        // file, starting at 1.
        ++line;
        const auto newline = text.find('\n');
        const std::string_view row = text.substr(0, newline);
        // The last row may lack a newline: `row` then takes all that is left and the empty `text`
        // ends the loop. A final newline adds no extra row.
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        Words words = splitWords(row);
        if (words.empty()) continue;
        const auto parser = lineParsers().find(words[0]);
        Command command;
        command.line = line;
        for (const std::string& word : words) {
            // Rejoined with single spaces and without the comment: `wait   2  # pause` is
            // remembered as `wait 2`.
            command.source += (command.source.empty() ? "" : " ") + word;
        }
        std::string error;
        const Words args(words.begin() + 1, words.end());
        if (parser == lineParsers().end()) {
            error = "unknown command '" + words[0] + "'";
        } else if (parser->second(args, command, error)) {
            script.commands.push_back(std::move(command));
            continue;
        }
        script.errorLine = line;
        script.error = error;
        // Commands already understood are dropped too, so a script with a wrong line cannot be
        // played halfway.
        script.commands.clear();
        return script;
    }
    return script;
}

}  // namespace script
