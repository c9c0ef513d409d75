/*
 * Launches the game on an engine with recorded sound and headless views, and takes it down again
 * in an order its parts depend on.
 */
#include "player/game_session.h"

#include "app/game_application.h"
#include "engine/audio.h"
#include "engine/platform/headless/headless_view.h"
#include "engine/platform/sdl/sdl_backends.h"
#include "engine/recording_audio_backend.h"

GameSession::GameSession(const Options& options) {
    engine_ = std::make_unique<eng::Engine>(
        eng::Engine::Options{.assetDir = options.assetDir,
                             .seed = options.seed,
                             .picturesOnlyMeasured = !options.picturesDecoded,
                             .decodeHelpers = options.decodeHelpers},
        eng::sdlBackends(options.settingsPath, std::make_unique<eng::RecordingAudioBackend>()));
    // The sink and the view factory are set before the launch below, so that they are already in
    // place while it runs.
    engine_->trace().setSink(options.trace);
    engine_->setViewFactory(eng::headlessViews());
    GameEntryPoint();
    gameApplication()->onLaunchFinished();
    runner_ = std::make_unique<script::Runner>(*engine_, *gameApplication(), platform_, "");
}

GameSession::~GameSession() {
    // The runner goes first because it was made from the engine and the application.
    runner_.reset();
    engine_->stage().reset();
    // The next session is launched as the program is, whatever dish this one left.
    GameExitPoint();
}
