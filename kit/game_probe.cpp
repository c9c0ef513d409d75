/*
 * Answers questions about the running scene by looking it up afresh on each call, so no answer
 * depends on a scene that has since been replaced. With no scene running, the answers drawn from
 * it come back empty or null.
 */
#include "kit/game_probe.h"

#include "kit/kitchen_scene.h"
#include "kit/level_index.h"

namespace kit {
namespace {

// Searches depth first, a node before its children and the children in their stored order, so a
// listener on the scene itself wins over one on its layer.
const eng::TouchListener* firstListener(const eng::Node& node) {
    if (const eng::TouchListener* own = node.touchListener()) return own;
    for (const auto& child : node.children())
        if (const eng::TouchListener* found = firstListener(*child)) return found;
    return nullptr;
}

}  // namespace

std::string GameProbe::sceneName() const {
    const eng::Scene* scene = stage_.runningScene();
    return scene ? scene->name() : std::string();
}

std::optional<KitchenReading> GameProbe::kitchen() const {
    const eng::Scene* scene = stage_.runningScene();
    if (!scene || scene->children().empty()) return std::nullopt;
    // A scene's layer is its first child.
    const auto* layer = dynamic_cast<const KitchenScene*>(scene->children().front().get());
    // The cast gives null for a layer of another kind, which is how other scenes yield no reading.
    if (!layer) return std::nullopt;
    return KitchenReading{layer->stepIndex, layer->dragMode, layer->menuOpen != 0};
}

int GameProbe::level() const {
    return Level_Index;
}

std::optional<bool> GameProbe::touchOn() const {
    const eng::Scene* scene = stage_.runningScene();
    const eng::TouchListener* listener = scene ? firstListener(*scene) : nullptr;
    if (!listener) return std::nullopt;
    return listener->enabled();
}

const eng::Node* GameProbe::node(const std::string& name) const {
    const eng::Scene* scene = stage_.runningScene();
    return scene ? scene->findByName(name) : nullptr;
}

}  // namespace kit
