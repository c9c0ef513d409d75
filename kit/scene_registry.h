#pragma once

namespace kit {

// The scenes a switch can lead to, one for each SceneManager operation.
enum class SceneId { MainMenu, LevelScreen, PlayArea, PaniPuri, DahiPuri, SevPuri };

// Builds a scene and makes it the running one; false when it cannot be built.
using SceneSwitch = bool (*)();

// The shell names each scene's switch before the first scene runs: the kit cannot see the
// scenes built on it.
void registerSceneSwitch(SceneId id, SceneSwitch sceneSwitch);

// Runs the switch registered for `id`; false when it made no switch.
bool switchTo(SceneId id);

}  // namespace kit
