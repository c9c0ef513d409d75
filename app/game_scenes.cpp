/*
 * Pairs each scene id in the table with the switchScene instantiation for that scene's type, then
 * hands the pairs to the kit's registry.
 */
#include "app/game_scenes.h"

#include "assembly/dahi_puri.h"
#include "assembly/pani_puri.h"
#include "assembly/sev_puri.h"
#include "kit/scene_registry.h"
#include "kit/scene_switch.h"
#include "kitchen/play_area.h"
#include "screens/level_screen.h"
#include "screens/main_menu.h"

namespace {

struct GameScene {
    kit::SceneId id;
    kit::SceneSwitch sceneSwitch;
};

// LoadingScreen has no row because the launch code runs it directly. A new scene needs a row here
// for registerGameScenes to register it.
constexpr GameScene kGameScenes[] = {
    {kit::SceneId::MainMenu, &kit::switchScene<MainMenu>},
    {kit::SceneId::LevelScreen, &kit::switchScene<LevelScreen>},
    {kit::SceneId::PlayArea, &kit::switchScene<PlayArea>},
    {kit::SceneId::PaniPuri, &kit::switchScene<PaniPuri>},
    {kit::SceneId::DahiPuri, &kit::switchScene<DahiPuri>},
    {kit::SceneId::SevPuri, &kit::switchScene<SevPuri>},
};

}  // namespace

void registerGameScenes() {
    for (const GameScene& scene : kGameScenes)
        kit::registerSceneSwitch(scene.id, scene.sceneSwitch);
}
