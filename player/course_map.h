#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/stage.h"
#include "player/game_session.h"
#include "player/script_parser.h"

// Where the game stands, as far as playing on from there needs to know.
struct GameState {
    std::string scene;
    int step = 0;   // the running kitchen scene's stepIndex, 0 in the other scenes
    int level = 0;  // Level_Index in the puri kitchen, which it sends on; 0 elsewhere
    bool operator==(const GameState&) const = default;
    std::string describe() const;
};

GameState currentGameState(const eng::Stage& stage);

// The play-throughs' lines, and the state the game is in before each of them when the
// play-through runs undisturbed: from any state a disturbed game reaches, a line whose state
// it is says how to play on.
class CourseMap {
  public:
    struct Course {
        std::string name;  // the play-through's file name
        script::Script script;
        std::vector<GameState> before;  // one per line of the script
    };
    struct Place {
        std::size_t course = 0;
        std::size_t line = 0;
    };

    CourseMap() = default;
    // Courses already learnt.
    explicit CourseMap(std::vector<Course> courses) : courses_(std::move(courses)) {}

    // Plays each script once in a game of its own made by `launch`, and notes the states;
    // false with `error` when one does not play to its end.
    using Launch = std::function<std::unique_ptr<GameSession>()>;
    bool learn(const std::vector<std::string>& scriptPaths, const Launch& launch,
               std::string& error);

    const std::vector<Course>& courses() const { return courses_; }

    // A line to play on from in `state`: in the course of `from` at or after its line, else
    // the nearest before it, else anywhere in another course. It is the first of the lines in
    // a row played in that state, so everything done in it is done again. With `further`,
    // that many rows of lines on in the same scene: a state's own lines may not be what gets
    // on from it (a plate bitten away waits for the eat-again button, whose line comes after).
    std::optional<Place> placeFor(const GameState& state, Place from, int further = 0) const;

  private:
    std::vector<Course> courses_;
};
