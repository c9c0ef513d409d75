#include "player/soak.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "kit/game_probe.h"
#include "player/course_map.h"
#include "player/game_session.h"
#include "player/random_touches.h"

namespace {

constexpr const char* kPlayThroughs[] = {"pani_puri.script", "dahi_puri.script", "sev_puri.script"};
// Longer than any animation of the game keeps touch off, in simulated seconds.
constexpr int kLongestTouchOff = 30;
// A burst is up to this many random actions, and at least half its share of the run's events;
// a run plans a burst for every four such bursts' worth of actions.
constexpr int kMostBurstActions = 40;
// Failing lines in a row in one state, each followed by a fresh start from it (from a little
// further on each time), before the course counts as unfinishable.
constexpr int kMostFailuresInARow = 10;

// Notes, after every frame and touch, how long the running scene's touch has been off.
class TouchOffWatch {
  public:
    explicit TouchOffWatch(eng::Stage& stage) : stage_(stage) {
        stage.addObserver([this] { look(); });
    }
    // The state in which touch first stayed off too long, if it did.
    const std::optional<GameState>& tooLong() const { return tooLong_; }

  private:
    void look() {
        const std::optional<bool> on = kit::GameProbe(stage_).touchOn();
        const bool off = on && !*on;
        if (!off) {
            offSince_.reset();
            return;
        }
        if (!offSince_) offSince_ = stage_.now();
        if (!tooLong_ && stage_.now() - *offSince_ > eng::secondsToTicks(kLongestTouchOff)) {
            tooLong_ = currentGameState(stage_);
        }
    }

    eng::Stage& stage_;
    std::optional<eng::Ticks> offSince_;
    std::optional<GameState> tooLong_;
};

class SoakRun {
  public:
    SoakRun(const SoakOptions& options, const CourseMap& map, std::uint32_t seed, int events)
        : options_(options),
          map_(map),
          seed_(seed),
          events_(events),
          touches_(seed),
          random_(seed ^ 0x5eedu),
          place_{seed % map.courses().size(), 0} {}

    SoakReport play(const std::string& assetDir) {
        GameSession game({assetDir, seed_, options_.settingsPath, options_.trace});
        TouchOffWatch watch(game.stage());
        const int perBurst = std::max(1, events_ / plannedBursts());
        // Now and then the first burst comes at once, on the loading screen.
        int sinceBurst = std::uniform_int_distribution<int>(0, gap())(random_);
        // Lines that failed in a row in one state: each time the course is taken up a row of
        // lines further on in that scene.
        int failuresInARow = 0;
        GameState failedIn;
        std::string lastError;
        std::string lastScene;
        while (report_.events < events_ || place_.line < course().script.commands.size()) {
            if (watch.tooLong()) return touchOffTooLong(*watch.tooLong());
            if (report_.takenUp > report_.bursts * 3 + 20) {
                report_.problem = "the course cannot be finished from " +
                                  currentGameState(game.stage()).describe() +
                                  " (taken up again and again; last " + lastError + ")";
                return report_;
            }
            // Every scene gets its share: a new one is a moment for a burst too.
            const std::string scene = currentGameState(game.stage()).scene;
            const bool newScene = scene != lastScene;
            lastScene = scene;
            const bool budgetLeft = report_.events < events_;
            const bool ended = place_.line >= course().script.commands.size();
            if (budgetLeft && (sinceBurst >= gap() || ended || (newScene && coinFlip()))) {
                burst(game, perBurst);
                sinceBurst = 0;
                if (!takeUp(game, lastError)) return report_;
                continue;
            }
            if (ended) break;
            const script::Command& line = course().script.commands[place_.line];
            const script::RunResult result = game.runner().run(line);
            ++sinceBurst;
            if (result.exitCode == 0 || waitsForASight(line)) {
                if (line.kind == script::Command::Kind::Until && result.exitCode == 0)
                    failuresInARow = 0;
                ++place_.line;
                if (result.stopped) break;
                continue;
            }
            lastError = course().name + " line " + std::to_string(line.line) + ": " + result.error;
            const GameState state = currentGameState(game.stage());
            if (!(state == failedIn)) failuresInARow = 0;
            failedIn = state;
            if (++failuresInARow > kMostFailuresInARow) {
                report_.problem = "the course cannot be finished from " + state.describe() + " (" +
                                  lastError + ")";
                return report_;
            }
            if (!takeUp(game, lastError, failuresInARow / 3)) return report_;
        }
        if (watch.tooLong()) return touchOffTooLong(*watch.tooLong());
        report_.finished = true;
        return report_;
    }

  private:
    // A line that waits for something to show or hide marks the end of an animation in an
    // undisturbed course; after random touches (a hint hand hidden by a pick-up, say) it may
    // never hold, and playing on is still right.
    static bool waitsForASight(const script::Command& line) {
        using Kind = script::Condition::Kind;
        return line.kind == script::Command::Kind::Until &&
               (line.condition.kind == Kind::Visible || line.condition.kind == Kind::Hidden);
    }

    SoakReport touchOffTooLong(const GameState& state) {
        report_.problem = "touch stayed off for more than " + std::to_string(kLongestTouchOff) +
                          " s in " + state.describe();
        return report_;
    }
    bool coinFlip() { return std::uniform_int_distribution<int>(0, 1)(random_) == 1; }
    const CourseMap::Course& course() const { return map_.courses()[place_.course]; }
    int plannedBursts() const { return std::max(1, events_ / (kMostBurstActions * 4)); }
    int gap() const {
        return std::max(1, static_cast<int>(course().script.commands.size()) / plannedBursts());
    }

    void burst(GameSession& game, int events) {
        ++report_.bursts;
        const int actions = std::uniform_int_distribution<int>(1, kMostBurstActions)(random_);
        for (int done = 0, a = 0; a < actions || done < events / 2; ++a) {
            const std::vector<script::Command> lines = touches_.next(game.stage());
            for (const script::Command& line : lines) game.runner().run(line);
            const int delivered = RandomTouches::eventsOf(lines);
            done += delivered;
            report_.events += delivered;
            if (done >= events) break;
        }
    }

    // The play-throughs open the menu bar themselves when they need it: one the touches left
    // open is closed, as a child would, by its setting button.
    static void closeMenuBar(GameSession& game) {
        const std::optional<kit::KitchenReading> kitchen = kit::GameProbe(game.stage()).kitchen();
        if (!kitchen || !kitchen->menuOpen) return;
        const script::Script close = script::parseScript(
            "tap settingButton\nuntil touch off within 1\nuntil touch on within 5\n");
        for (const script::Command& line : close.commands) game.runner().run(line);
    }

    // Lets the game settle, then finds the line to play on from; false (with the problem
    // noted) when no play-through knows the state.
    bool takeUp(GameSession& game, const std::string& lastError, int further = 0) {
        ++report_.takenUp;
        // A line of the course may have sent the app away; it comes back to be played on.
        if (!game.stage().animating()) {
            script::Command back;
            back.kind = script::Command::Kind::Foreground;
            game.runner().run(back);
        }
        script::Command settle;
        settle.kind = script::Command::Kind::Until;
        settle.condition.kind = script::Condition::Kind::TouchOn;
        settle.ticks = eng::secondsToTicks(kLongestTouchOff + 1);
        settle.source = "until touch on";
        game.runner().run(settle);
        closeMenuBar(game);
        const GameState state = currentGameState(game.stage());
        const std::optional<CourseMap::Place> place = map_.placeFor(state, place_, further);
        if (!place) {
            report_.problem = "no play-through gets on from " + state.describe() +
                              (lastError.empty() ? "" : " (" + lastError + ")");
            return false;
        }
        place_ = *place;
        return true;
    }

    const SoakOptions& options_;
    const CourseMap& map_;
    std::uint32_t seed_;
    int events_;
    RandomTouches touches_;
    std::mt19937 random_;
    CourseMap::Place place_;
    SoakReport report_;
};

}  // namespace

Soak::Soak(SoakOptions options) : options_(std::move(options)) {}

Soak::~Soak() = default;

bool Soak::learn(std::string& error) {
    map_ = std::make_unique<CourseMap>();
    std::vector<std::string> paths;
    for (const char* name : kPlayThroughs) paths.push_back(options_.scriptsDir + "/" + name);
    return map_->learn(
        paths,
        [this] {
            return std::make_unique<GameSession>(
                GameSession::Options{options_.assetDir, 1, options_.settingsPath, {}});
        },
        error);
}

SoakReport Soak::run(std::uint32_t seed, int events, const std::string& assetDir) const {
    return SoakRun(options_, *map_, seed, events)
        .play(assetDir.empty() ? options_.assetDir : assetDir);
}

int runSoak(const SoakOptions& options, std::ostream& out) {
    Soak soak(options);
    std::string error;
    if (!soak.learn(error)) {
        out << "soak: the play-throughs do not play: " << error << "\n";
        return 2;
    }
    int failed = 0;
    for (int i = 0; i < options.runs; ++i) {
        const std::uint32_t seed = options.firstSeed + static_cast<std::uint32_t>(i);
        const SoakReport report = soak.run(seed, options.events);
        out << "soak seed " << seed << ": " << report.events << " events in " << report.bursts
            << " bursts, taken up " << report.takenUp << " times; "
            << (report.finished ? "the course played to its end" : report.problem) << "\n";
        out.flush();
        if (!report.finished) ++failed;
    }
    return failed == 0 ? 0 : 3;
}
