/*
 * Checks the picture lists that scenes declare, then their effect on decoding. The first tests
 * work on the lists alone, without an engine: steps must exist in the play order, files must be
 * unique, and adding a listed file replaces its row. The last test switches between two real
 * scenes and follows two textures and the decode counter across the change.
 */
#include "kit/scene_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "assembly/dahi_puri.h"
#include "assembly/pani_puri.h"
#include "assembly/sev_puri.h"
#include "kit/dish.h"
#include "kit/level_index.h"
#include "kit/scene_switch.h"
#include "kitchen/play_area.h"
#include "screens/level_screen.h"
#include "screens/loading_screen.h"
#include "screens/main_menu.h"
#include "tests/support/scene_fixture.h"

namespace {

struct Inventory {
    const char* scene;
    // Held as a function, so a list is built only when its test calls it.
    kit::ScenePictures (*pictures)();
};
void PrintTo(const Inventory& inventory, std::ostream* out) {
    *out << inventory.scene;
}
const Inventory kInventories[] = {
    {"LoadingScreen", &LoadingScreen::pictures},
    {"MainMenu", &MainMenu::pictures},
    {"LevelScreen", &LevelScreen::pictures},
    {"PlayArea", &PlayArea::pictures},
    {"PaniPuri", &PaniPuri::pictures},
    {"DahiPuri", &DahiPuri::pictures},
    {"SevPuri", &SevPuri::pictures},
};

class ScenePicturesTest : public ::testing::TestWithParam<Inventory> {};

// A step the play order lacks would leave its picture shown from the opening to the end.
TEST_P(ScenePicturesTest, EachPictureIsListedOnceFromAPlayedStepToALaterOne) {
    const kit::ScenePictures inventory = GetParam().pictures();
    const std::vector<int>& order = inventory.playOrder;
    // Turns a step into its position on the scene's timeline so that two steps can be compared.
    // With the order {3, 5, 6}, step 5 gives 1, the scene's end gives 3, its start gives -1 and an
    // unknown step gives -2.
    auto place = [&](int step) -> long {
        if (step == kit::kSceneStart || step == kit::kNeverShown) return -1;
        if (step == kit::kSceneEnd) return static_cast<long>(order.size());
        const auto it = std::find(order.begin(), order.end(), step);
        return it == order.end() ? -2 : it - order.begin();
    };
    // The lookup finds the first match only, so a repeated step would have no single place.
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), order.size())
        << "a step played twice in the order";
    std::set<std::string> files;
    for (const kit::ScenePicture& row : inventory.pictures) {
        EXPECT_TRUE(files.insert(row.file).second) << row.file << " is listed twice";
        // The -2 has to be ruled out separately: as a start it sorts before every real place and
        // would pass the comparison below.
        EXPECT_NE(place(row.from), -2) << row.file << ": step " << row.from << " is not played";
        EXPECT_NE(place(row.until), -2) << row.file << ": step " << row.until << " is not played";
        // Equal places pass, which lets a picture that is never shown have -1 at both ends.
        EXPECT_LE(place(row.from), place(row.until)) << row.file << " ends before it starts";
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, ScenePicturesTest, ::testing::ValuesIn(kInventories),
                         [](const ::testing::TestParamInfo<Inventory>& info) {
                             return std::string(info.param.scene);
                         });

TEST(ScenePictures, ARowForAPictureListedAlreadyTakesItsPlace) {
    kit::ScenePictures pictures;
    pictures.add({{"wall.png"}, {"dim.png"}, {"door.png", 3, 4}});
    // The new dim.png row keeps index 1 and takes the steps 7 and 9; hand.png is new and goes to
    // the end. Its end step is left out and defaults to the scene's end.
    pictures.add({{"dim.png", 7, 9}, {"hand.png", 2}});
    ASSERT_EQ(pictures.files(),
              (std::vector<std::string>{"wall.png", "dim.png", "door.png", "hand.png"}));
    EXPECT_EQ(pictures.pictures[1].from, 7);
    EXPECT_EQ(pictures.pictures[1].until, 9);
    EXPECT_EQ(pictures.pictures[3].until, kit::kSceneEnd);
}

using SceneSwitchPictures = harness::SceneTest<>;

// The dish screen and the kitchen share the back button: it stays decoded across the switch;
// the dish screen's background goes with the dish screen, before the kitchen's first frame.
TEST_F(SceneSwitchPictures, WhatBothScenesShowStaysDecodedAndTheRestGoesWithTheOutgoingScene) {
    makeEngine();
    ASSERT_TRUE(kit::switchScene<LevelScreen>());
    runner->frame();
    const std::shared_ptr<eng::Texture> back = engine->textures().lookAhead("BT_Back.png");
    // Held weakly, since a shared pointer here would itself keep the background alive and
    // expired() could not become true.
    const std::weak_ptr<eng::Texture> background = engine->textures().lookAhead("BG_Level.png");
    ASSERT_TRUE(back && back->hasPixels());
    ASSERT_TRUE(background.lock()->hasPixels());
    const std::size_t decodedBefore = engine->pictureFeed().counts().forFrames;

    Level_Index = kit::kSevPuri;
    ASSERT_TRUE(kit::switchScene<PlayArea>());
    // The same texture object, not an equal one decoded again. It is checked before the kitchen's
    // first frame runs.
    EXPECT_EQ(engine->textures().lookAhead("BT_Back.png"), back);
    runner->frame();
    // The test's own pointer keeps the object alive, so only its pixels show that it stayed
    // decoded.
    EXPECT_TRUE(back->hasPixels());
    EXPECT_TRUE(background.expired());
    const std::size_t decodedForKitchen = engine->pictureFeed().counts().forFrames - decodedBefore;
    EXPECT_GT(decodedForKitchen, 0u);
    // One is taken off for the back button, and the strict comparison demands at least one more
    // picture left undecoded: a list of 10 allows 8 at most.
    EXPECT_LT(decodedForKitchen, PlayArea::pictures().pictures.size() - 1)
        << "the back button, and what the first frame does not show, are not decoded for it";
}

}  // namespace
