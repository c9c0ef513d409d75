/*
 * Keeps a table of scene switches, indexed by the SceneId value, and runs the one asked for.
 */
#include "kit/scene_registry.h"

#include <cassert>
#include <cstddef>
#include <vector>

namespace kit {
namespace {

// By scene, as many as the shell registers.
std::vector<SceneSwitch>& switches() {
    static std::vector<SceneSwitch> registered;
    return registered;
}

std::size_t indexOf(SceneId id) {
    return static_cast<std::size_t>(id);
}

}  // namespace

void registerSceneSwitch(SceneId id, SceneSwitch sceneSwitch) {
    std::vector<SceneSwitch>& all = switches();
    // New gaps are filled with null: registering SevPuri (5) first makes six entries. Registering
    // an id again replaces its switch.
    if (all.size() <= indexOf(id)) all.resize(indexOf(id) + 1, nullptr);
    all[indexOf(id)] = sceneSwitch;
}

bool switchTo(SceneId id) {
    const std::vector<SceneSwitch>& all = switches();
    const SceneSwitch sceneSwitch = indexOf(id) < all.size() ? all[indexOf(id)] : nullptr;
    assert(sceneSwitch && "the shell registers every scene before the first switch");
    // Where assert is compiled out, an unregistered scene yields false instead of a call through
    // null.
    return sceneSwitch && sceneSwitch();
}

}  // namespace kit
