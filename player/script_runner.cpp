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

Runner::Runner(eng::Stage& stage, eng::Application& app, eng::Platform& platform,
               std::string shotsDir)
    : stage_(stage), app_(app), platform_(platform), shotsDir_(std::move(shotsDir)) {}

RunResult Runner::run(const Script& script) {
    for (const Command& command : script.commands) {
        RunResult result = run(command);
        if (result.exitCode != 0) return result;
        if (result.stopped) return {};
    }
    return {};
}

RunResult Runner::run(const Command& command) {
    std::string error;
    switch (execute(command, error)) {
        case Outcome::Next:
            return {};
        case Outcome::Stop: {
            RunResult stopped;
            stopped.stopped = true;
            return stopped;
        }
        case Outcome::Fail:
            break;
    }
    eng::TraceEvent event("script");
    event.integer("line", command.line);
    if (!command.origin.empty()) event.str("file", command.origin);
    eng::trace().emit(event.str("error", error));
    return {3, command.line, command.origin, error};
}

Runner::Outcome Runner::execute(const Command& command, std::string& error) {
    using Kind = Command::Kind;
    switch (command.kind) {
        case Kind::Wait:
            return frames(command.ticks) ? Outcome::Next : Outcome::Stop;
        case Kind::At:
            return frames(command.ticks - stage_.now()) ? Outcome::Next : Outcome::Stop;
        case Kind::Until:
            return until(command, error);
        case Kind::Touch:
        case Kind::Tap:
        case Kind::Drag:
            return touchCommand(command, error);
        case Kind::Shot:
            return shot(command, error);
        case Kind::Dump: {
            const eng::Scene* scene = stage_.runningScene();
            if (scene && dumpNodes(*scene, command.file)) return Outcome::Next;
            error = scene ? "no node named '" + command.file + "' in the running scene"
                          : std::string("no running scene");
            return Outcome::Fail;
        }
        case Kind::Background:
            eng::deliverPlatformEvent({eng::PlatformEvent::Kind::Background, {}, {}, {}}, app_);
            return Outcome::Next;
        case Kind::Foreground:
            eng::deliverPlatformEvent({eng::PlatformEvent::Kind::Foreground, {}, {}, {}}, app_);
            return Outcome::Next;
        case Kind::Quit:
            return Outcome::Stop;
        case Kind::Include:
            // Only loadScript opens included files; plain text has no folder to find them in.
            error = "include needs a script read from a file";
            return Outcome::Fail;
    }
    return Outcome::Next;
}

Runner::Outcome Runner::touchCommand(const Command& command, std::string& error) {
    eng::Vec2 from, to;
    if (!resolveTarget(command.target, stage_, from, error)) return Outcome::Fail;
    if (command.kind == Command::Kind::Drag && !resolveTarget(command.target2, stage_, to, error)) {
        return Outcome::Fail;
    }
    bool going = true;
    switch (command.kind) {
        case Command::Kind::Tap:
            going = frame({{eng::TouchPhase::Began, from}, {eng::TouchPhase::Ended, from}});
            break;
        case Command::Kind::Drag:
            going = frame({{eng::TouchPhase::Began, from}});
            for (int i = 1; going && i <= command.moves; ++i) {
                going = frame({{eng::TouchPhase::Moved, along(from, to, i, command.moves)}});
            }
            going = going && frame({{eng::TouchPhase::Ended, to}});
            break;
        default:
            going = frame({{command.phase, from}});
            break;
    }
    return going ? Outcome::Next : Outcome::Stop;
}

Runner::Outcome Runner::until(const Command& command, std::string& error) {
    for (eng::Ticks waited = 0;; waited += eng::kTicksPerFrame) {
        if (conditionHolds(command.condition, stage_)) return Outcome::Next;
        if (waited >= command.ticks) break;
        if (!frame()) return Outcome::Stop;
    }
    error = "'" + command.source + "' did not hold within " + secondsText(command.ticks) + " s";
    return Outcome::Fail;
}

Runner::Outcome Runner::shot(const Command& command, std::string& error) {
    eng::View* view = stage_.view();
    eng::Renderer* renderer = view ? view->renderer() : nullptr;
    if (!renderer) return Outcome::Next;
    const std::string path =
        (shotsDir_.empty() ? std::string(".") : shotsDir_) + "/" + command.file;
    if (renderer->saveScreenshot(path)) return Outcome::Next;
    error = "cannot write the picture '" + path + "'";
    return Outcome::Fail;
}

bool Runner::frame(const Touches& touches) {
    for (const eng::PlatformEvent& event : platform_.poll()) {
        if (event.kind == eng::PlatformEvent::Kind::Quit) return false;
        if (event.kind != eng::PlatformEvent::Kind::Touch) eng::deliverPlatformEvent(event, app_);
    }
    for (const auto& [phase, point] : touches) stage_.dispatchTouch(phase, {{0, point}});
    stage_.frame();
    platform_.pace();
    return true;
}

bool Runner::frames(eng::Ticks ticks) {
    for (eng::Ticks done = 0; done < ticks; done += eng::kTicksPerFrame) {
        if (!frame()) return false;
    }
    return true;
}

}  // namespace script
