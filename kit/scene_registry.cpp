/*
 * Keeps one function pointer per scene id, which registration fills in and switchTo looks up and
 * calls.
 */
#include "kit/scene_registry.h"

#include <array>
#include <cassert>

namespace kit {
namespace {

std::array<SceneSwitch, kSceneIdCount>& switches() {
    // Built on first use, with null in every slot until its scene is registered.
    static std::array<SceneSwitch, kSceneIdCount> registered{};
    return registered;
}

}  // namespace

void registerSceneSwitch(SceneId id, SceneSwitch sceneSwitch) {
    switches()[static_cast<std::size_t>(id)] = sceneSwitch;
}

bool switchTo(SceneId id) {
    const SceneSwitch sceneSwitch = switches()[static_cast<std::size_t>(id)];
    assert(sceneSwitch && "the shell registers every scene before the first switch");
    // Where asserts are compiled out, an unregistered scene gives false instead of a call through
    // null.
    return sceneSwitch && sceneSwitch();
}

}  // namespace kit
