/*
 * Plays a parsed script against the engine, at most one stage frame per call of step(). step()
 * asks advance() what the current command needs: a frame, nothing more, a stop or a failure. A
 * command that needs several frames is asked again on each step and keeps its place in progress_,
 * which is cleared when the next command begins. start() must come before step(), and the first
 * result to be set is the one that stays.
 */
#include "player/script_runner.h"

#include "engine/engine.h"
#include "engine/event_delivery.h"
#include "player/node_dump.h"

namespace script {
namespace {

std::string secondsText(eng::Ticks t) {
    return eng::formatNumber(eng::ticksToSeconds(t));
}

eng::Vec2 along(eng::Vec2 from, eng::Vec2 to, int step, int steps) {
    const float k = static_cast<float>(step) / static_cast<float>(steps);
    return from + (to - from) * k;
}

}  // namespace

Runner::Runner(eng::Engine& engine, eng::Application& app, eng::Platform& platform,
               std::string shotsDir)
    : engine_(engine),
      stage_(engine.stage()),
      app_(app),
      platform_(platform),
      shotsDir_(std::move(shotsDir)) {}

RunResult Runner::run(const Script& script) {
    start(script);
    while (step()) {
    }
    return result_;
}

RunResult Runner::run(const Command& command) {
    Script one;
    // start() keeps only a pointer to this local script. That is enough because run() returns only
    // once the script is over, and step() then no longer looks at it.
    one.commands.push_back(command);
    return run(one);
}

RunResult Runner::stopped() {
    RunResult result;
    result.stopped = true;
    return result;
}

// The script is not copied, so it must stay alive and unchanged until step() returns false.
void Runner::start(const Script& script) {
    script_ = &script;
    next_ = 0;
    progress_ = {};
    over_ = false;
    result_ = {};
}

bool Runner::step() {
    while (!over_ && next_ < script_->commands.size()) {
        const Command& command = script_->commands[next_];
        Touches touches;
        std::string error;
        switch (advance(command, touches, error)) {
            case Advance::Frame:
                // next_ stays where it is, so the next step asks the same command again. frame()
                // is false only on a quit, and finish() then returns the false that ends the run.
                return frame(touches) || finish(stopped());
            case Advance::Done:
                ++next_;
                // Without this a second `wait` would find the time of the first already run and
                // end at once. The loop goes on in the same step, so commands that need no frame
                // take no time.
                progress_ = {};
                continue;
            case Advance::Stop:
                return finish(stopped());
            case Advance::Fail: {
                eng::TraceEvent event("script");
                event.integer("line", command.line);
                if (!command.origin.empty()) event.str("file", command.origin);
                engine_.trace().emit(event.str("error", error));
                return finish({3, command.line, command.origin, error});
            }
        }
    }
    // Running out of commands is the normal end, with a default result. When already over, the
    // stored result is left alone.
    return over_ ? false : finish({});
}

bool Runner::finish(RunResult result) {
    if (!over_) result_ = std::move(result);
    over_ = true;
    return false;
}

Runner::Advance Runner::advance(const Command& command, Touches& touches, std::string& error) {
    using Kind = Command::Kind;
    switch (command.kind) {
        case Kind::Wait:
            return advanceTime(command.ticks);
        case Kind::At:
            // Worked out once, since `ran` counts from the same moment: at 3 s, `at 5` runs 2 s of
            // frames. A time already past gives a negative limit, and the command ends without a
            // frame.
            if (!progress_.begun) progress_.limit = command.ticks - stage_.now();
            progress_.begun = true;
            return advanceTime(progress_.limit);
        case Kind::Until:
            return until(command, error);
        case Kind::Touch:
        case Kind::Tap:
        case Kind::Drag:
            return touchFrame(command, touches, error);
        case Kind::Shot:
            return shot(command, error);
        case Kind::Dump:
            return dump(command, error);
        case Kind::Background:
            eng::deliverPlatformEvent({eng::PlatformEvent::Kind::Background, {}, {}, {}}, engine_,
                                      app_);
            return Advance::Done;
        case Kind::Foreground:
            eng::deliverPlatformEvent({eng::PlatformEvent::Kind::Foreground, {}, {}, {}}, engine_,
                                      app_);
            return Advance::Done;
        case Kind::Quit:
            return Advance::Stop;
        case Kind::Include:
            // Only loadScript opens included files; plain text has no folder to find them in.
            error = "include needs a script read from a file";
            return Advance::Fail;
    }
    return Advance::Done;
}

Runner::Advance Runner::advanceTime(eng::Ticks limit) {
    // Runs whole frames until the limit is reached or passed: a limit of 2.5 frames takes 3, and a
    // limit of 0 takes none.
    if (progress_.ran >= limit) return Advance::Done;
    progress_.ran += eng::kTicksPerFrame;
    return Advance::Frame;
}

Runner::Advance Runner::until(const Command& command, std::string& error) {
    // Tested before the time allowed, so a condition that already holds costs no frame, and one
    // that comes true in the last allowed frame still counts.
    if (conditionHolds(command.condition, stage_)) return Advance::Done;
    if (progress_.ran < command.ticks) {
        progress_.ran += eng::kTicksPerFrame;
        return Advance::Frame;
    }
    error = "'" + command.source + "' did not hold within " + secondsText(command.ticks) + " s";
    return Advance::Fail;
}

// A tap is one frame, a press, move, release or cancel one, a drag its moves and two more.
// Both ends of a drag are found before its first frame.
Runner::Advance Runner::touchFrame(const Command& command, Touches& touches, std::string& error) {
    Progress& p = progress_;
    const bool drag = command.kind == Command::Kind::Drag;
    // Targets are looked up only once, so a node that moves during the drag does not bend its
    // path, and a missing end fails before anything is pressed.
    if (p.frames == 0) {
        if (!resolveTarget(command.target, stage_, p.from, error)) return Advance::Fail;
        if (drag && !resolveTarget(command.target2, stage_, p.to, error)) return Advance::Fail;
    }
    const int frames = drag ? command.moves + 2 : 1;
    if (p.frames >= frames) return Advance::Done;
    // A drag of 3 moves takes 5 frames: 0 presses, 1 to 3 move and 4 lifts. The call after that
    // finds the count reached and is done.
    const int i = p.frames++;
    if (command.kind == Command::Kind::Tap) {
        touches = {{eng::TouchPhase::Began, p.from}, {eng::TouchPhase::Ended, p.from}};
    } else if (!drag) {
        touches = {{command.phase, p.from}};
    } else if (i == 0) {
        touches = {{eng::TouchPhase::Began, p.from}};
    } else if (i <= command.moves) {
        touches = {{eng::TouchPhase::Moved, along(p.from, p.to, i, command.moves)}};
    } else {
        touches = {{eng::TouchPhase::Ended, p.to}};
    }
    return Advance::Frame;
}

Runner::Advance Runner::shot(const Command& command, std::string& error) {
    eng::View* view = stage_.view();
    eng::Renderer* renderer = view ? view->renderer() : nullptr;
    // Without a renderer or a folder for pictures the command passes silently, so the same script
    // also runs where nothing is drawn.
    if (!renderer || shotsDir_.empty()) return Advance::Done;
    const std::string path = shotsDir_ + "/" + command.file;
    if (renderer->saveScreenshot(path)) return Advance::Done;
    error = "cannot write the picture '" + path + "'";
    return Advance::Fail;
}

Runner::Advance Runner::dump(const Command& command, std::string& error) {
    const eng::Scene* scene = stage_.runningScene();
    // `file` holds the node's name here. An empty one asks for every named node and cannot fail
    // while a scene is running.
    if (scene && dumpNodes(*scene, command.file, engine_.trace())) return Advance::Done;
    error = scene ? "no node named '" + command.file + "' in the running scene"
                  : std::string("no running scene");
    return Advance::Fail;
}

bool Runner::takePlatformEvents() {
    for (const eng::PlatformEvent& event : platform_.poll()) {
        if (event.kind == eng::PlatformEvent::Kind::Quit) return false;
        // Real touches are dropped so that they do not mix with the scripted ones; other events
        // still reach the game.
        if (event.kind != eng::PlatformEvent::Kind::Touch)
            eng::deliverPlatformEvent(event, engine_, app_);
    }
    return true;
}

bool Runner::frame(const Touches& touches) {
    if (!takePlatformEvents()) return false;
    // Touches go in before the stage steps, so both halves of a tap arrive ahead of the same
    // frame.
    for (const auto& [phase, point] : touches) stage_.dispatchTouch(phase, {{0, point}});
    stage_.frame();
    // The number of frames owed is ignored, unlike in the live loop: a slow machine plays the
    // script more slowly, but with the same frames.
    platform_.pace();
    return true;
}

}  // namespace script
