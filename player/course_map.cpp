/*
 * Learns which state the game is in before each line of a set of scripts, then uses those notes to
 * find a line to play on from. learn() plays each script in a new game and adds a course only once
 * it has run to its end. placeFor() only reads the courses, comparing whole states: scene, step
 * and level.
 */
#include "player/course_map.h"

#include <algorithm>
#include <optional>

#include "kit/game_probe.h"
#include "player/script_include.h"

std::string GameState::describe() const {
    return scene + " step " + std::to_string(step) + " level " + std::to_string(level);
}

GameState currentGameState(const eng::Stage& stage) {
    const kit::GameProbe probe(stage);
    GameState state;
    state.scene = probe.sceneName();
    // The kitchen hands over to the dish Level_Index names; the other scenes do not read it.
    if (state.scene == "PlayArea") state.level = probe.level();
    if (const std::optional<kit::KitchenReading> kitchen = probe.kitchen())
        state.step = kitchen->step;
    return state;
}

bool CourseMap::learn(const std::vector<std::string>& scriptPaths, const Launch& launch,
                      std::string& error) {
    for (const std::string& path : scriptPaths) {
        std::string text;
        bool tooLong = false;
        if (!script::readScriptText(path, script::kLongestScript, text, tooLong)) {
            error = "cannot read the play-through '" + path + "'";
            return false;
        }
        Course course;
        // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
        // the name.
        course.name = path.substr(path.find_last_of('/') + 1);
        course.script = script::loadScript(path, text);
        if (!course.script.ok()) {
            error =
                path + ":" + std::to_string(course.script.errorLine) + ": " + course.script.error;
            return false;
        }
        const std::unique_ptr<GameSession> game = launch();
        for (const script::Command& command : course.script.commands) {
            // Noted before the command runs, so that before[i] is the state in which commands[i]
            // starts; placeFor() relies on the two having the same indexes.
            course.before.push_back(currentGameState(game->stage()));
            const script::RunResult result = game->runner().run(command);
            if (result.exitCode != 0) {
                error = course.name + ": " + result.error;
                return false;
            }
        }
        courses_.push_back(std::move(course));
    }
    return true;
}

std::optional<CourseMap::Place> CourseMap::placeFor(const GameState& state, Place from,
                                                    int further) const {
    // Goes back over equal neighbours, so the place returned may lie before `from.line` even when
    // the match was at or after it.
    const auto startOfRow = [&](std::size_t course, std::size_t line) {
        const std::vector<GameState>& before = courses_[course].before;
        while (line > 0 && before[line - 1] == before[line]) --line;
        return Place{course, line};
    };
    std::optional<Place> found;
    if (from.course < courses_.size()) {
        const std::vector<GameState>& before = courses_[from.course].before;
        for (std::size_t line = from.line; !found && line < before.size(); ++line)
            if (before[line] == state) found = startOfRow(from.course, line);
        // Runs backwards from the line before `from.line`; the min keeps a line past the end of
        // the course in range.
        for (std::size_t line = std::min(from.line, before.size()); !found && line-- > 0;)
            if (before[line] == state) found = startOfRow(from.course, line);
    }
    for (std::size_t course = 0; !found && course < courses_.size(); ++course) {
        const std::vector<GameState>& before = courses_[course].before;
        for (std::size_t line = 0; !found && line < before.size(); ++line)
            if (before[line] == state) found = startOfRow(course, line);
    }
    if (!found) return std::nullopt;
    const std::vector<GameState>& before = courses_[found->course].before;
    for (std::size_t line = found->line; further > 0 && line + 1 < before.size(); ++line) {
        if (before[line + 1].scene != state.scene) break;
        if (!(before[line + 1] == before[line])) {
            found->line = line + 1;
            --further;
        }
    }
    return found;
}
