#include "engine/engine.h"

#include <cassert>

namespace eng {
namespace {

Engine* g_newest = nullptr;

Engine& newest() {
    assert(g_newest && "no engine has been made");
    return *g_newest;
}

}  // namespace

Engine::Engine(Options options, Backends backends)
    : options_(std::move(options)),
      assets_(options_.assetDir),
      media_(std::move(backends.media)),
      workers_(options_.decodeHelpers.value_or(WorkerPool::helpersFor(backends.processors))),
      random_(options_.seed),
      textures_(*media_, assets_, trace_, workers_),
      pictures_(*media_, assets_, textures_, workers_, !options_.picturesOnlyMeasured),
      fonts_(*media_, assets_, trace_, workers_),
      particles_(*media_, assets_, trace_, textures_, random_),
      audio_(std::move(backends.audio), *media_, assets_, trace_),
      settings_(std::move(backends.settings), trace_),
      previous_(g_newest) {
    assert(media_ && "the engine needs the platform's decoders");
    g_newest = this;
    stage_.setWindowSize(options_.windowSize);
    stage_.setViewMaker([this](const std::string& title) { return createView(title); });
}

Engine::~Engine() {
    // A short-hand must never reach an engine that has gone: the newest goes first.
    assert(g_newest == this && "engines go in the reverse order they were made in");
    // The scenes go first, then the view that drew them, while every service they were made
    // with is still there; the services then go in the reverse order of their making.
    stage_.reset();
    stage_.setView(nullptr);
    g_newest = previous_;
}

void Engine::setViewFactory(ViewFactory factory) {
    viewFactory_ = std::move(factory);
}

std::unique_ptr<View> Engine::createView(const std::string& title) {
    if (!viewFactory_) return nullptr;
    return viewFactory_({title, options_.windowSize, *media_, assets_});
}

bool hasEngine() {
    return g_newest != nullptr;
}
Stage& stage() {
    return newest().stage();
}
TextureCache& textures() {
    return newest().textures();
}
PictureFeed& pictureFeed() {
    return newest().pictureFeed();
}
Audio& audio() {
    return newest().audio();
}
Settings& settings() {
    return newest().settings();
}
Random& randomSource() {
    return newest().random();
}
Trace& trace() {
    return newest().trace();
}
Fonts& fonts() {
    return newest().fonts();
}
ParticleLibrary& particles() {
    return newest().particles();
}

}  // namespace eng
