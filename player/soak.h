#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

// A soak of the game with random touches: for each seed the game is launched headless and one
// dish's play-through is played with bursts of random touches, drags, lifted and cancelled
// fingers and trips to the background thrown in, biased toward what the running scene shows.
// After each burst the game plays on from wherever the touches left it, by the line of a
// play-through made for that state, to the end of the play-through: the course must still be
// finishable. A run fails when touch stays off for longer than any animation of the game keeps
// it off, or when the game reaches a state from which no play-through gets on.
struct SoakOptions {
    std::string assetDir;
    std::string scriptsDir;  // the play-throughs: pani_puri.script, dahi_puri.script, ...
    std::string settingsPath;
    std::uint32_t firstSeed = 1;
    int runs = 1;
    int events = 3000;                              // touch and lifecycle events per run, at least
    std::function<void(const std::string&)> trace;  // the runs' trace lines; none: no trace
};

// How one run went.
struct SoakReport {
    bool finished = false;  // the play-through was played to its end
    int events = 0;
    int bursts = 0;
    int takenUp = 0;  // times the course was taken up again from a state reached
    std::string problem;
};

class CourseMap;

// The play-throughs learnt once, then runs of one seed each.
class Soak {
  public:
    explicit Soak(SoakOptions options);
    ~Soak();
    // Plays each play-through once undisturbed; false with `error` when one does not play.
    bool learn(std::string& error);
    // One run of at least `events` random events, on the pack in `assetDir` (the learnt one
    // when empty).
    SoakReport run(std::uint32_t seed, int events, const std::string& assetDir = {}) const;

  private:
    SoakOptions options_;
    std::unique_ptr<CourseMap> map_;
};

// One line on `out` for every run; a failing run's line says what went wrong. 0 when every
// run played its course to the end, 3 otherwise (2 when the play-throughs cannot be learnt).
int runSoak(const SoakOptions& options, std::ostream& out);
