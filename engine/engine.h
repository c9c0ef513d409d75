#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/asset_folder.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/fonts.h"
#include "engine/interfaces/backends.h"
#include "engine/interfaces/renderer.h"
#include "engine/particle_library.h"
#include "engine/picture_feed.h"
#include "engine/random.h"
#include "engine/settings.h"
#include "engine/stage.h"
#include "engine/texture_cache.h"
#include "engine/trace.h"
#include "engine/worker_pool.h"

namespace eng {

// The one place that makes the engine's services and hands each what it needs: the
// platform's backends, the asset folder, the clock, the trace, the workers. Nothing inside the
// engine looks another service up; the short-hands below are for the game's kit and shell.
class Engine {
  public:
    struct Options {
        std::string assetDir = "assets";
        std::uint32_t seed = 1;
        Size windowSize{1136, 640};
        // No view will draw (headless without pictures to take): a picture's file is only
        // measured, never decoded ahead, and decoded if a renderer ever asks for its pixels.
        bool picturesOnlyMeasured = false;
        // Helper threads that decode pictures beside the game's thread; none: one fewer than
        // the processors the process may use (see PlatformBackends), at most seven.
        std::optional<unsigned> decodeHelpers = std::nullopt;
    };

    using Backends = PlatformBackends;

    // Media and settings storage must be given. The newest engine is the one the short-hands
    // reach; engines go in the reverse order they were made in.
    Engine(Options options, Backends backends);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Stage& stage() { return stage_; }
    TextureCache& textures() { return textures_; }
    PictureFeed& pictureFeed() { return pictures_; }
    Audio& audio() { return audio_; }
    Settings& settings() { return settings_; }
    Random& random() { return random_; }
    Trace& trace() { return trace_; }
    Media& media() { return *media_; }
    Fonts& fonts() { return fonts_; }
    ParticleLibrary& particles() { return particles_; }
    // Helper threads for batches of independent work (decoding a scene's pictures).
    WorkerPool& workers() { return workers_; }
    const AssetFolder& assets() const { return assets_; }

    // How the platform makes a view when the game asks for one (window, off screen, none).
    void setViewFactory(ViewFactory factory);
    // A view of the window size from the factory; null when the platform gave none.
    std::unique_ptr<View> createView(const std::string& title);

  private:
    Options options_;
    AssetFolder assets_;
    std::unique_ptr<Media> media_;
    Clock clock_;
    Trace trace_{clock_};
    WorkerPool workers_;
    Random random_;
    TextureCache textures_;
    PictureFeed pictures_;
    Fonts fonts_;
    ParticleLibrary particles_;
    Audio audio_;
    Settings settings_;
    Stage stage_{clock_, trace_, pictures_};
    ViewFactory viewFactory_;
    Engine* previous_ = nullptr;  // the newest again once this one goes
};

// Short-hands for the game's kit, bridge and shell: the services of the newest engine.
// Whether there is one (a bridge call may come before any engine is made, or after the last
// has gone).
bool hasEngine();
Stage& stage();
TextureCache& textures();
PictureFeed& pictureFeed();
Audio& audio();
Settings& settings();
Random& randomSource();
Trace& trace();
Fonts& fonts();
ParticleLibrary& particles();

}  // namespace eng
