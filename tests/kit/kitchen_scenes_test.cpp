/*
 * Runs the frame shared by four kitchen scenes once per scene: open, wait out the opening break,
 * open the menu, leave by the back button. Each scene is entered through a SceneManager function
 * and must end at LevelScreen. The checks depend on simulated time, so the waits and taps build on
 * one another and can't be reordered.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/platform/sdl/sdl_settings_file.h"
#include "kit/kitchen_scene.h"
#include "kit/scene_manager.h"
#include "tests/support/scene_fixture.h"
#include "tests/support/settings_file.h"

namespace {

struct KitchenCase {
    const char* scene;
    void (*open)();
    // True if opening the scene makes one IntertialCall on the bridge. Leaving makes one whatever
    // this says.
    bool interstitial;
};
void PrintTo(const KitchenCase& c, std::ostream* out) {
    *out << c.scene;
}

class KitchenScenes : public harness::SceneTest<kit::KitchenScene>,
                      public ::testing::WithParamInterface<KitchenCase> {};

// The frame behaves the same in every kitchen scene, but for the advertisement DahiPuri
// does not ask for.
TEST_P(KitchenScenes, OpenWithTheBreakAndLeaveByTheBackButton) {
    { ASSERT_TRUE(harness::storeSetting(settingsPath(), "SoundOn", false)); }
    // The sound setting is stored before the engine exists, so it is already on file when the
    // scene picks its music button picture.
    makeEngine();
    GetParam().open();
    runner->frame();
    ASSERT_EQ(sceneName(), GetParam().scene);
    kit::KitchenScene* k = running();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(trace.where("bridge", {{"call", "IntertialCall"}}).count(),
              GetParam().interstitial ? 1u : 0u);
    EXPECT_EQ(k->musicButton->imageName(), "BT_Off_Music.png") << "the music is off";

    wait(1);
    tapNode("settingButton");
    // Brackets the end of the break. At 3.9 s after the early tap the backdrop still covers the
    // scene and the menu has ignored that tap; 0.2 s later touch is back.
    wait(3.9);
    EXPECT_EQ(k->menuOpen, 0);
    EXPECT_FALSE(k->touchListener->enabled());
    EXPECT_TRUE(k->loadingBackdrop->visible());
    wait(0.2);
    EXPECT_TRUE(k->touchListener->enabled());
    EXPECT_FALSE(k->loadingBackdrop->visible());

    tapNode("settingButton");
    EXPECT_EQ(k->menuOpen, 1);
    wait(1.25);
    const eng::Ticks t = tapNode("backButton");
    // The call must fall in the very tick of the tap; since(t) leaves out the one made at opening.
    EXPECT_EQ(trace.where("bridge", {{"call", "IntertialCall"}}).since(t).first(), t);
    // From here the kitchen is being replaced, so the scene is checked by name and no longer
    // through k.
    runner->frames(2);
    EXPECT_EQ(sceneName(), "LevelScreen");
}

INSTANTIATE_TEST_SUITE_P(Scenes, KitchenScenes,
                         ::testing::Values(KitchenCase{"PlayArea", &SceneManager::OnPlayArea, true},
                                           KitchenCase{"PaniPuri", &SceneManager::OnPaniPuri, true},
                                           KitchenCase{"DahiPuri", &SceneManager::OnDahiPuri,
                                                       false},
                                           KitchenCase{"SevPuri", &SceneManager::OnSevPuri, true}),
                         [](const ::testing::TestParamInfo<KitchenCase>& info) {
                             return std::string(info.param.scene);
                         });

}  // namespace
