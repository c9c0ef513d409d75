#include "player/game_session.h"

#include "app/game_application.h"
#include "engine/audio.h"
#include "engine/platform/headless/headless_view.h"
#include "engine/platform/sdl/sdl_backends.h"
#include "kit/level_index.h"
#include "player/trace_watcher.h"

GameSession::GameSession(const Options& options) {
    engine_ = std::make_unique<eng::Engine>(
        eng::Engine::Options{.assetDir = options.assetDir,
                             .seed = options.seed,
                             .picturesOnlyMeasured = !options.picturesDecoded,
                             .decodeHelpers = options.decodeHelpers},
        eng::sdlBackends(options.settingsPath, std::make_unique<eng::RecordingAudioBackend>()));
    engine_->trace().setSink(options.trace);
    engine_->setViewFactory(eng::headlessViews());
    // The dish outlives a session; the program starts on the first, and traces changes from it.
    Level_Index = 1;
    watchStepAndLevel(engine_->stage());
    GameEntryPoint();
    gameApplication()->onLaunchFinished();
    runner_ = std::make_unique<script::Runner>(engine_->stage(), *gameApplication(), platform_, "");
}

GameSession::~GameSession() {
    runner_.reset();
    engine_->stage().reset();
}
