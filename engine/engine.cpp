#include "engine/engine.h"

#include <cassert>

#include "engine/headless_view.h"
#include "engine/platform/sdl/sdl_media.h"

namespace eng {
namespace {

Engine* g_current = nullptr;

}  // namespace

Engine::Engine(Options options, std::unique_ptr<Media> media, std::unique_ptr<AudioBackend> audio)
    : options_(std::move(options)),
      media_(media ? std::move(media) : createSdlMedia()),
      audio_(audio ? std::move(audio) : std::make_unique<RecordingAudioBackend>()),
      settings_(options_.settingsPath.empty() ? Settings::defaultPath() : options_.settingsPath),
      random_(options_.seed),
      previous_(g_current) {
    g_current = this;
    stage_.setWindowSize(options_.windowSize);
}

Engine::~Engine() {
    // Scenes go while this engine is still current: their nodes may reach it on the way out.
    stage_.reset();
    stage_.setView(nullptr);
    textures_ = TextureCache();
    g_current = previous_;
}

Engine& Engine::current() {
    assert(g_current && "no engine has been made");
    return *g_current;
}

bool Engine::exists() {
    return g_current != nullptr;
}

std::string Engine::assetPath(const std::string& file) const {
    if (options_.assetDir.empty() || (!file.empty() && file.front() == '/')) return file;
    if (options_.assetDir.back() == '/') return options_.assetDir + file;
    return options_.assetDir + "/" + file;
}

std::unique_ptr<View> Engine::createView(const std::string& title) {
    if (viewFactory_) return viewFactory_(title, options_.windowSize);
    return std::make_unique<HeadlessView>(title, static_cast<int>(options_.windowSize.width),
                                          static_cast<int>(options_.windowSize.height));
}

}  // namespace eng
