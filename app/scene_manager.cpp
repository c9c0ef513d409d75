/*
 * Each operation switches to one fixed scene type by instantiating app::switchScene for it, which
 * is why the scene headers are included here. The operations keep no state of their own.
 */
#include "app/scene_manager.h"

#include "app/scene_switch.h"
#include "assembly/dahi_puri.h"
#include "assembly/pani_puri.h"
#include "assembly/sev_puri.h"
#include "kitchen/play_area.h"
#include "screens/level_screen.h"
#include "screens/main_menu.h"

void SceneManager::OnMainMenu() {
    app::switchScene<MainMenu>();
}

void SceneManager::OnLevelScreen() {
    app::switchScene<LevelScreen>();
}

void SceneManager::OnPlayArea() {
    app::switchScene<PlayArea>();
}

void SceneManager::OnPaniPuri() {
    app::switchScene<PaniPuri>();
}

void SceneManager::OnDahiPuri() {
    app::switchScene<DahiPuri>();
}

void SceneManager::OnSevPuri() {
    app::switchScene<SevPuri>();
}
