/*
 * Checks that a resized window shows the running scene scaled evenly between black bars, and that
 * the next scene is built for the new size. The fixture launches the game, runs its frames and
 * turns clicks into SDL events. The test reads one picture from the renderer before the resize and
 * one after it, compares them point by point, then clicks a dish through the changed fit to open
 * the kitchen.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "engine/platform/sdl/sdl_view.h"
#include "kit/level_index.h"
#include "kit/scene_manager.h"
#include "player/game_window.h"
#include "screens/level_screen.h"

namespace {

struct Pixel {
    int r, g, b;
};
Pixel at(const eng::Image& image, int x, int yFromTop) {
    // The row is widened to size_t before it is multiplied, and each pixel takes four bytes.
    const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(yFromTop) * image.width + x) * 4];
    return {p[0], p[1], p[2]};
}
bool black(Pixel p) {
    return p.r < 8 && p.g < 8 && p.b < 8;
}
bool alike(Pixel a, Pixel b) {
    return std::abs(a.r - b.r) < 32 && std::abs(a.g - b.g) < 32 && std::abs(a.b - b.b) < 32;
}

TEST_F(GameWindow, AResizedWindowShowsTheSceneFittedAndTheNextSceneIsBuiltForIt) {
    launch(true);
    SceneManager::OnLevelScreen();
    play(2.5);
    ASSERT_EQ(stage().runningScene()->name(), "LevelScreen");
    ASSERT_TRUE(running()->touchListener->enabled());
    auto* view = dynamic_cast<eng::SdlView*>(stage().view());
    ASSERT_NE(view, nullptr);
    std::map<std::string, eng::Vec2> built;
    // The resize must leave these places alone, since the fit is applied outside the scene.
    for (const eng::NodePtr& n : running()->children()) built[n->name()] = n->position();
    const eng::Image before = view->renderer()->readFrame();
    ASSERT_EQ(before.width, 1136);

    // Half as wide again and twice as high: scaled by 1.5, with 160-pixel bars above and below.
    SDL_SetWindowSize(view->window(), 1704, 1280);
    frame();
    ASSERT_EQ(stage().windowSize(), (eng::Size{1704, 1280}));
    EXPECT_EQ(running()->winSize, (eng::Size{1136, 640}));
    for (const eng::NodePtr& n : running()->children()) {
        EXPECT_EQ(n->position(), built[n->name()]) << n->name() << " kept its place";
    }
    const eng::Image after = view->renderer()->readFrame();
    ASSERT_EQ(after.width, 1704);
    ASSERT_EQ(after.height, 1280);
    int barPixels = 0, barBlack = 0, samples = 0, matching = 0;
    for (int y = 0; y < 1280; y += 8) {
        for (int x = 0; x < 1704; x += 8) {
            // Skips the 960 rows of the fitted scene, 160 to 1119, so only the bars are counted.
            if (y >= 160 && y < 1120) continue;
            ++barPixels;
            barBlack += black(at(after, x, y));
        }
    }
    EXPECT_EQ(barBlack, barPixels) << "the bars are empty";
    // Every point of the scene is where the fit puts it, the same both ways.
    for (int y = 4; y < 640; y += 16) {
        for (int x = 4; x < 1136; x += 16) {
            ++samples;
            // Integer arithmetic is exact here, as x and y are multiples of 4: (20, 4) gives (30,
            // 166).
            matching += alike(at(before, x, y), at(after, x * 3 / 2, 160 + y * 3 / 2));
        }
    }
    EXPECT_GT(matching, samples * 9 / 10) << matching << " of " << samples << " points alike";
    // Row 161 is just inside the scene's upper edge.
    EXPECT_FALSE(black(at(after, 852, 161))) << "the scene reaches the bars";

    // A click where the window shows the middle dish picks that dish.
    click(onScreen(static_cast<LevelScreen*>(running())->dishButton2));
    ASSERT_TRUE(playUntilScene("PlayArea", 3));
    EXPECT_EQ(Level_Index, 2);
    kit::SceneLayer* kitchen = running();
    EXPECT_EQ(kitchen->winSize, (eng::Size{1704, 1280}));
    EXPECT_FLOAT_EQ(kitchen->scaleX, 1.5f);
    EXPECT_FLOAT_EQ(kitchen->scaleY, 2.0f);
    // The smaller of the two scales, 1.5 and 2.
    EXPECT_FLOAT_EQ(kitchen->minScale, 1.5f);
    frame();
    const eng::Image filled = view->renderer()->readFrame();
    EXPECT_FALSE(black(at(filled, 852, 80))) << "the new scene fills the window";
}

}  // namespace
