#include "app/scene_manager.h"

#include "assembly/dahi_puri.h"
#include "assembly/pani_puri.h"
#include "assembly/sev_puri.h"
#include "engine/engine.h"
#include "kitchen/play_area.h"
#include "screens/level_screen.h"
#include "screens/main_menu.h"

namespace {
// Every switch loads its pictures afresh and starts the next scene from scratch. A scene
// that cannot be built leaves the running one in place rather than a blank screen.
template <class T>
void switchTo() {
    eng::textures().purge();
    std::shared_ptr<T> layer = kit::SceneLayer::create<T>();
    if (!layer) return;
    auto scene = eng::Scene::create(layer->className());
    scene->addChild(layer);
    eng::Director& director = eng::director();
    if (director.runningScene())
        director.replaceScene(std::move(scene));
    else
        director.runWithScene(std::move(scene));
}
}  // namespace

void SceneManager::OnMainMenu() {
    switchTo<MainMenu>();
}

void SceneManager::OnLevelScreen() {
    switchTo<LevelScreen>();
}

void SceneManager::OnPlayArea() {
    switchTo<PlayArea>();
}

void SceneManager::OnPaniPuri() {
    switchTo<PaniPuri>();
}

void SceneManager::OnDahiPuri() {
    switchTo<DahiPuri>();
}

void SceneManager::OnSevPuri() {
    switchTo<SevPuri>();
}
