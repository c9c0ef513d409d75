/*
 * Starts the game in the page through a chain of callbacks: begin reads the options and opens the
 * settings, settingsReady fetches a script if one is named, and launch builds the engine, the game
 * and the platform, then starts the frames. While runner_ holds a value the script drives each
 * frame; once it is reset, frames go to the person playing. The callbacks capture `this`, so the
 * player must outlive them.
 */
#include "web/web_player.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/game_application.h"
#include "engine/platform/web/web_backends.h"
#include "engine/platform/web/web_canvas.h"
#include "engine/platform/web/web_settings.h"
#include "player/run_loop.h"
#include "player/script_include.h"
#include "player/trace_file.h"
#include "web/script_download.h"

namespace {

constexpr const char* kAssetFolder = "/assets";

void say(const std::string& line) {
    std::cout << "chaat-corner: " << line << std::endl;
}

void complain(const std::string& line) {
    std::cerr << "chaat-corner: " << line << std::endl;
}

}  // namespace

void WebPlayer::begin(std::string_view query) {
    const PageOptionsResult read = readPageOptions(query);
    // Problems are only reported; the page starts with whatever options were understood.
    for (const std::string& problem : read.problems) complain(problem + " (left out)");
    options_ = read.options;
    eng::openBrowserSettings([this](std::unique_ptr<eng::SettingsStorage> settings) {
        settingsReady(std::move(settings));
    });
}

void WebPlayer::settingsReady(std::unique_ptr<eng::SettingsStorage> settings) {
    // Kept in a member because the download may finish much later. launch moves it into the
    // engine, so launch can run only once.
    settings_ = std::move(settings);
    if (options_.script.empty()) {
        // The flag has no effect here, as launch looks at it only when a script is named.
        launch(false);
        return;
    }
    downloadScripts(options_.script, [this](bool found) { launch(found); });
}

void WebPlayer::launch(bool scriptFound) {
    engine_ = std::make_unique<eng::Engine>(
        eng::Engine::Options{kAssetFolder, options_.seed, eng::canvasPixels(), false},
        eng::webBackends(std::move(settings_)));
    if (options_.traceToConsole) {
        std::string error;
        // Set before the script is loaded, so that an error in the script reaches the trace too.
        engine_->trace().setSink(openTraceFile("-", error));
    }
    engine_->setViewFactory(eng::canvasViews());
    eng::Stage& stage = engine_->stage();
    // Needs engine_, whose trace takes the errors. If nothing comes back, the launch goes on and a
    // person plays at the normal pace.
    if (!options_.script.empty()) script_ = loadPageScript(scriptFound);

    // Must come before gameApplication() is dereferenced on the next line.
    GameEntryPoint();
    GameApplication& app = *gameApplication();
    app.onLaunchFinished();

    platform_ = std::make_unique<eng::WebPlatform>(stage);
    platform_->onVisibilityChange([this] { visibilityChanged(); });
    if (script_) {
        // No folder for `shot`: the browser takes the page's pictures, and files in the page
        // would reach no one.
        runner_.emplace(*engine_, app, *platform_, "");
        runner_->start(*script_);
        frames_.setUnpaced(options_.fast);
    }
    // Last, since frame() uses the platform, the engine and, with a script, the runner.
    frames_.start(stage, [this] { frame(); });
}

std::optional<script::Script> WebPlayer::loadPageScript(bool found) {
    const std::string path = std::string(kPageScriptFolder) + "/" + options_.script;
    std::ifstream in(path, std::ios::binary);
    // Either sign is enough to give up: the download reported failure, or the file cannot be
    // opened.
    if (!found || !in) {
        complain("cannot fetch the script 'scripts/" + options_.script + "'");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    script::Script loaded = script::loadScript(path, text.str());
    if (loaded.ok()) return loaded;
    eng::TraceEvent event("script");
    event.integer("line", loaded.errorLine);
    if (!loaded.errorFile.empty()) event.str("file", loaded.errorFile);
    engine_->trace().emit(event.str("error", loaded.error));
    // An empty errorFile means the error is placed in the named script itself, so its own path is
    // shown.
    const std::string file = loaded.errorFile.empty() ? path : loaded.errorFile;
    complain(file + ":" + std::to_string(loaded.errorLine) + ": " + loaded.error);
    return std::nullopt;
}

void WebPlayer::frame() {
    if (runner_) {
        // The step that ends the script uses up this frame; liveFrame takes over from the next.
        if (!runner_->step()) scriptEnded();
        return;
    }
    liveFrame(*platform_, *engine_, *gameApplication(), nullptr);
}

void WebPlayer::visibilityChanged() {
    frames_.resync();
    // Events go to whoever drives the game now, the runner or the live player.
    if (runner_) {
        runner_->takePlatformEvents();
    } else {
        deliverEvents(*platform_, *engine_, *gameApplication(), nullptr);
    }
}

void WebPlayer::scriptEnded() {
    // Refers into the runner, so the message must be written before runner_ is reset below.
    const script::RunResult& result = runner_->result();
    if (result.exitCode == 0) {
        say("the script has ended");
    } else {
        const std::string file = result.file.empty()
                                     ? std::string(kPageScriptFolder) + "/" + options_.script
                                     : result.file;
        complain(file + ":" + std::to_string(result.line) + ": " + result.error);
    }
    runner_.reset();
    // Back to the normal pace, for the person who plays on from where the script stopped.
    frames_.setUnpaced(false);
}
