/*
 * Runs the whole game inside the benchmark process and plays scripts on it. The constructor builds
 * the engine, chooses how views are made and then launches the game; play feeds a filtered script
 * to a runner over that same running game. With a hidden window, HeldView stands between the stage
 * and the SDL renderer and lets frames through only while switched on. held_ is the shared link to
 * it and stays null when the views are headless.
 */
#include "bench/bench_game.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/game_application.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/headless/headless_view.h"
#include "engine/platform/sdl/sdl_backends.h"
#include "engine/platform/sdl/sdl_renderer.h"
#include "engine/platform/sdl/sdl_view.h"
#include "engine/recording_audio_backend.h"
#include "player/script_include.h"
#include "player/script_runner.h"

// The hidden window as the stage sees it: frames are drawn only while switched on, canvases
// always.
class BenchGame::HeldView : public eng::View, private eng::Renderer {
  public:
    explicit HeldView(std::unique_ptr<eng::SdlView> view) : view_(std::move(view)) {}

    void drawFrames(bool on) { on_ = on; }
    // This renderer is reached past the switch: what a benchmark draws on it directly is drawn
    // even while on_ is false.
    eng::SdlRenderer* sdlRenderer() const {
        return static_cast<eng::SdlRenderer*>(view_->renderer());
    }

    const std::string& title() const override { return view_->title(); }
    int widthPixels() const override { return view_->widthPixels(); }
    int heightPixels() const override { return view_->heightPixels(); }
    // The stage is given this object as its renderer, so its frame calls meet the switch before
    // the real one.
    eng::Renderer* renderer() override { return this; }

  private:
    eng::Renderer& inner() const { return *view_->renderer(); }
    void drawFrame(eng::Node& root) override {
        if (on_) inner().drawFrame(root);
    }
    void present() override {
        if (on_) inner().present();
    }
    bool saveScreenshot(const std::string& path) override { return inner().saveScreenshot(path); }
    eng::Image readFrame() override { return inner().readFrame(); }
    // A canvas keeps its content from frame to frame, so a skipped call would still be missing
    // once frames are switched on.
    void canvasClear(eng::RenderTexture& canvas, eng::Color color) override {
        inner().canvasClear(canvas, color);
    }
    void canvasDraw(eng::RenderTexture& canvas, eng::Node& node) override {
        inner().canvasDraw(canvas, node);
    }
    void canvasErase(eng::RenderTexture& canvas, eng::Node& brush) override {
        inner().canvasErase(canvas, brush);
    }
    eng::Image canvasRead(const eng::RenderTexture& canvas) override {
        return inner().canvasRead(canvas);
    }
    bool uploadPicture(eng::Texture& picture) override { return inner().uploadPicture(picture); }

    std::unique_ptr<eng::SdlView> view_;
    bool on_ = false;
};

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// The process id keeps benchmarks running side by side off each other's settings; two games in one
// process would get the same path.
BenchGame::BenchGame(Drawing drawing, eng::Size window, std::optional<unsigned> helpers)
    : settingsPath_("/tmp/chaat-bench-" + std::to_string(::getpid()) + ".settings") {
    eng::Engine::Options options;
    options.assetDir = CHAAT_ASSET_DIR;
    options.windowSize = window;
    options.picturesOnlyMeasured = drawing == Drawing::Never;
    options.decodeHelpers = helpers;
    engine_ = std::make_unique<eng::Engine>(
        options, eng::sdlBackends(settingsPath_, std::make_unique<eng::RecordingAudioBackend>()));
    if (drawing == Drawing::HiddenWindow) {
        engine_->setViewFactory(
            [this](const eng::ViewRequest& request) -> std::unique_ptr<eng::View> {
                std::unique_ptr<eng::SdlView> view = eng::createOffscreenView(request, &error_);
                // Without a window the game still launches on a headless view; the reason left in
                // error_ makes ready() false.
                if (!view) return eng::headlessViews()(request);
                auto held = std::make_unique<HeldView>(std::move(view));
                // Taken before ownership leaves with the return; held_ only observes the view and
                // must not outlive it.
                held_ = held.get();
                return held;
            });
    } else {
        engine_->setViewFactory(eng::headlessViews());
    }
    platform_ = std::make_unique<eng::HeadlessPlatform>();
    GameEntryPoint();
    gameApplication()->onLaunchFinished();
}

BenchGame::~BenchGame() {
    // The stage is emptied while the engine still exists, and the settings file goes last, once
    // the engine that was given its path is gone.
    engine_->stage().reset();
    engine_.reset();
    std::remove(settingsPath_.c_str());
}

void BenchGame::drawFrames(bool on) {
    if (held_) held_->drawFrames(on);
}

eng::SdlRenderer* BenchGame::renderer() const {
    return held_ ? held_->sdlRenderer() : nullptr;
}

// Copies the commands ahead of the wanted shot and runs only those. With untilShot "frying.png",
// other shot lines are dropped and the copy ends at that one.
bool BenchGame::play(const std::string& script, const std::string& untilShot) {
    const std::string path = std::string(CHAAT_SOURCE_DIR "/scripts/") + script;
    const script::Script loaded = script::loadScript(path, readFile(path));
    if (!loaded.ok()) return false;
    script::Script played;
    bool reached = untilShot.empty();
    for (const script::Command& command : loaded.commands) {
        if (command.kind != script::Command::Kind::Shot) {
            played.commands.push_back(command);
        } else if (command.file == untilShot) {
            reached = true;
            break;
        }
    }
    // A name that no shot line carries fails here, before anything has been played.
    if (!reached) return false;
    script::Runner runner(*engine_, *gameApplication(), *platform_, {});
    return runner.run(played).exitCode == 0;
}
