/*
 * Maps each scene request to its fixed scene id and passes it to the registry; the result of
 * switchTo is dropped, so callers don't learn whether the scene changed.
 */
#include "kit/scene_manager.h"

#include "kit/scene_registry.h"

void SceneManager::OnMainMenu() {
    kit::switchTo(kit::SceneId::MainMenu);
}

void SceneManager::OnLevelScreen() {
    kit::switchTo(kit::SceneId::LevelScreen);
}

void SceneManager::OnPlayArea() {
    kit::switchTo(kit::SceneId::PlayArea);
}

void SceneManager::OnPaniPuri() {
    kit::switchTo(kit::SceneId::PaniPuri);
}

void SceneManager::OnDahiPuri() {
    kit::switchTo(kit::SceneId::DahiPuri);
}

void SceneManager::OnSevPuri() {
    kit::switchTo(kit::SceneId::SevPuri);
}
