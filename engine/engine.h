#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/asset_manifest.h"
#include "engine/audio.h"
#include "engine/media.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/settings.h"
#include "engine/settings_storage.h"
#include "engine/stage.h"
#include "engine/texture_cache.h"
#include "engine/trace.h"
#include "engine/worker_pool.h"

namespace eng {

// Everything the platform provides, in one place. Exactly one is current at a time; the
// game reaches it through the short-hands below.
class Engine {
  public:
    struct Options {
        std::string assetDir = "assets";
        std::uint32_t seed = 1;
        Size windowSize{1136, 640};
        // No view will draw (headless without pictures to take): a picture's file is only
        // measured, and decoded if a renderer ever asks for its pixels.
        bool picturesOnlyMeasured = false;
        // Helper threads that decode pictures beside the game's thread; none: as many as
        // suit the machine.
        std::optional<unsigned> decodeHelpers = std::nullopt;
    };

    // What the platform plugs in: the engine has no decoder, sound or storage of its own.
    struct Backends {
        std::unique_ptr<Media> media;
        std::unique_ptr<AudioBackend> audio;  // null: sound calls are only recorded
        std::unique_ptr<SettingsStorage> settings;
    };

    // Becomes the current engine. Media and settings storage must be given.
    Engine(Options options, Backends backends);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    Stage& stage() { return stage_; }
    TextureCache& textures() { return textures_; }
    Audio& audio() { return audio_; }
    Settings& settings() { return settings_; }
    Random& random() { return random_; }
    Trace& trace() { return trace_; }
    Media& media() { return *media_; }
    // Helper threads for batches of independent work (decoding a scene's pictures).
    WorkerPool& workers() { return workers_; }

    const std::string& assetDir() const { return options_.assetDir; }
    bool picturesOnlyMeasured() const { return options_.picturesOnlyMeasured; }
    // The asset folder's manifest, read once when the engine is made (empty without one).
    const AssetManifest& manifest() const { return manifest_; }
    std::string assetPath(const std::string& file) const;

    // How the platform makes a view when the game asks for one (window, off screen, none).
    using ViewFactory = std::function<std::unique_ptr<View>(const std::string& title, Size size)>;
    void setViewFactory(ViewFactory f) { viewFactory_ = std::move(f); }
    // A view of the window size from the factory; null when the platform gave none.
    std::unique_ptr<View> createView(const std::string& title);

  private:
    Options options_;
    AssetManifest manifest_;
    std::unique_ptr<Media> media_;
    WorkerPool workers_;
    Trace trace_;
    Stage stage_;
    TextureCache textures_;
    Audio audio_;
    Settings settings_;
    Random random_;
    ViewFactory viewFactory_;
    Engine* previous_ = nullptr;  // current again once this one goes
};

inline Stage& stage() {
    return Engine::current().stage();
}
inline TextureCache& textures() {
    return Engine::current().textures();
}
inline Audio& audio() {
    return Engine::current().audio();
}
inline Settings& settings() {
    return Engine::current().settings();
}
inline Random& randomSource() {
    return Engine::current().random();
}
inline Trace& trace() {
    return Engine::current().trace();
}

}  // namespace eng
