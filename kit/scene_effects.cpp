#include "engine/engine.h"
#include "kit/scene_layer.h"

namespace kit {

namespace {
constexpr int kParticleZ = 50;
constexpr const char* kParticleName = "particle";
}  // namespace

void SceneLayer::CallSound(const std::string& file) {
    eng::audio().playEffect(file, 1.0f, 0.0f, 1.0f);
}

void SceneLayer::CallSpeech(const std::string& file) {
    eng::audio().playSpeech(file);
}

void SceneLayer::CallPartical(eng::Vec2 position, const std::string& file) {
    // The member name follows the newest burst; older ones stay where they are, unnamed, so
    // a name still picks out one node.
    if (eng::Node* older = findByName(kParticleName)) older->setName({});
    auto system = eng::ParticleSystem::create(eng::particles(), file);
    system->setName(kParticleName);
    particle = system.get();
    particle->setVisible(true);
    add(std::move(system), kParticleZ);
    particle->setPosition(position);
    particle->setScale(minScale);
    traceParticle(file, position);
}

void SceneLayer::traceParticle(const std::string& file, eng::Vec2 position) {
    eng::trace().emit(
        eng::TraceEvent("particle").str("file", file).num("x", position.x).num("y", position.y));
}

}  // namespace kit
