// The oil in the pan as the child sees it: cold when poured, then hot once the fire has heated
// it, drawn by the game's own kitchen into a hidden window of the design's size.
#include <gtest/gtest.h>

#include "engine/platform/sdl/sdl_view.h"
#include "kitchen/play_area.h"
#include "tests/support/offscreen_fixture.h"
#include "tests/support/scene_fixture.h"

namespace {

class HotOilDrawing : public harness::SceneTest<PlayArea> {
  protected:
    void SetUp() override {
        start();
        wait(5.5);  // the opening break passes without drawing
        std::string error;
        auto view = eng::createOffscreenView(
            {"oil", harness::kDesignWindow, engine->media(), engine->assets()}, &error);
        ASSERT_TRUE(view) << error;
        renderer = view->renderer();
        engine->stage().setView(std::move(view));
        // The pan with both oils over it, where the stove brings them.
        for (eng::Sprite* piece : {scene->panBack, scene->panFront})
            piece->setPosition(scene->GetPositionMinCompress({567, 425}));
        for (eng::Sprite* oil : {scene->panOilWaves, scene->panOil})
            oil->setPosition(scene->GetPositionMinCompress({571, 431}));
    }

    eng::Color oilColour() {
        engine->stage().frame();
        const eng::Vec2 middle = scene->GetPositionMinCompress({571, 431});
        return pixelAt(renderer->readFrame(), static_cast<int>(middle.x),
                       static_cast<int>(middle.y));
    }

    eng::Renderer* renderer = nullptr;
};

TEST_F(HotOilDrawing, TheHeatedOilLooksUnlikeTheColdOil) {
    // Poured: the rippling oil has risen, the hot oil is not yet seen.
    scene->panOilWaves->setScale(scene->minScale);
    const eng::Color cold = oilColour();
    // Heated: the ripples are gone and the hot oil shows in full.
    scene->panOilWaves->setVisible(false);
    scene->panOil->setOpacity(255);
    const eng::Color hot = oilColour();
    EXPECT_FALSE(near(hot, cold, 30)) << "the child sees the oil change";
    EXPECT_LT(hot.g + 30, cold.g) << "hot oil is a deeper amber";
    EXPECT_LT(hot.b, cold.b + 1);
}

}  // namespace
