#include "engine/engine.h"

#include <cassert>

namespace eng {
namespace {

Engine* g_current = nullptr;

}  // namespace

Engine::Engine(Options options, Backends backends)
    : options_(std::move(options)),
      manifest_(readManifest(assetPath(kManifestFile)).value_or(AssetManifest{})),
      media_(std::move(backends.media)),
      workers_(options_.decodeHelpers.value_or(WorkerPool::helpersForThisMachine())),
      audio_(std::move(backends.audio)),
      settings_(std::move(backends.settings)),
      random_(options_.seed),
      previous_(g_current) {
    assert(media_ && "the engine needs the platform's decoders");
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
    if (!viewFactory_) return nullptr;
    return viewFactory_(title, options_.windowSize);
}

}  // namespace eng
