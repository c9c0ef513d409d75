/*
 * Checks drawing nodes into a canvas, erasing from it with a brush, and showing it as a node, by
 * reading pixels back from an offscreen renderer. Most tests start from the same painted canvas,
 * blue with a red square, then erase and probe points inside and outside the brush. The last runs
 * on a renderer that cannot erase and expects the canvas unchanged.
 */
#include "engine/render_texture.h"
#include "engine/sprite.h"
#include "tests/support/offscreen_fixture.h"

namespace {

constexpr eng::Color kRed{255, 0, 0, 255};
constexpr eng::Color kGreen{0, 255, 0, 255};
constexpr eng::Color kBlue{0, 0, 255, 255};
constexpr int kTolerance = 12;

using CanvasDrawing = OffscreenScene;

// A canvas of the window's size holding blue, with a red square drawn into its left half.
std::shared_ptr<eng::RenderTexture> paintedCanvas(eng::Scene& scene) {
    // The caller must have written red.png beforehand, as the sprite is made from it here.
    auto canvas =
        eng::RenderTexture::create(eng::stage(), OffscreenScene::kWidth, OffscreenScene::kHeight);
    canvas->clear(kBlue);
    auto square = eng::Sprite::create(eng::textures(), "red.png");
    square->setPosition(50, 50);
    // In the scene only while it is drawn, which gives it a world position. Taken out again, it
    // cannot appear in a later frame except through the canvas.
    scene.addChild(square);
    canvas->draw(*square);
    square->removeFromParent();
    return canvas;
}

// The 40 x 40 square centred on (50, 50) covers 30 to 70 both ways, so (50, 80) lies above it and
// (150, 50) to its right.
TEST_F(CanvasDrawing, DrawnNodesLandAtTheirWorldPositions) {
    writeFilled("red.png", 40, 40, kRed);
    auto canvas = paintedCanvas(*scene_);
    const eng::Image pixels = canvas->readPixels();
    ASSERT_EQ(pixels.width, kWidth);
    ASSERT_EQ(pixels.height, kHeight);
    EXPECT_TRUE(near(pixelAt(pixels, 50, 50), kRed, kTolerance, true));
    EXPECT_TRUE(near(pixelAt(pixels, 50, 80), kBlue, kTolerance, true));
    EXPECT_TRUE(near(pixelAt(pixels, 150, 50), kBlue, kTolerance, true));
}

TEST_F(CanvasDrawing, BrushEraseLowersAlphaUnderTheBrushOnly) {
    writeFilled("red.png", 40, 40, kRed);
    // 20 x 20 brush: opaque core, half-transparent left column band, clear elsewhere.
    writePicture("brush.png", 20, 20, [](int x, int) {
        if (x < 6) return eng::Color{255, 255, 255, 0};
        if (x < 12) return eng::Color{255, 255, 255, 128};
        return eng::Color{255, 255, 255, 255};
    });
    auto canvas = paintedCanvas(*scene_);
    auto brush = eng::Sprite::create(eng::textures(), "brush.png");
    brush->setPosition(50, 50);  // covers 40..60 x 40..60
    brush->setVisible(false);    // a brush is never shown, yet it erases
    scene_->addChild(brush, -1);
    canvas->erase(*brush);

    const eng::Image pixels = canvas->readPixels();
    // The brush's left edge is at 40: its clear columns cover 40-45, the half-transparent ones
    // 46-51 and the opaque ones 52-59, and the probes at 42, 48 and 56 fall one in each. Half the
    // brush's alpha, 128, leaves 255 - 128 = 127 of the canvas's; the colour stays red throughout.
    const struct {
        const char* where;
        int x, y;
        eng::Color expected;
    } probes[] = {
        {"under the opaque brush: colour kept, alpha gone", 56, 50, {255, 0, 0, 0}},
        {"under the half brush: half the alpha", 48, 50, {255, 0, 0, 127}},
        {"under the brush's clear edge", 42, 50, kRed},
        {"red beside the brush", 50, 65, kRed},
        {"blue elsewhere", 150, 50, kBlue},
    };
    for (const auto& p : probes) {
        EXPECT_TRUE(near(pixelAt(pixels, p.x, p.y), p.expected, kTolerance, true)) << p.where;
    }
}

TEST_F(CanvasDrawing, ShownAsANodeItsErasedHolesRevealWhatIsBeneath) {
    writeFilled("red.png", 40, 40, kRed);
    writeFilled("green.png", kWidth, kHeight, kGreen);
    writeFilled("brush.png", 10, 10, eng::kWhite);
    scene_->addChild(eng::Sprite::create(eng::textures(), "green.png"), 0)
        ->setPosition(kWidth / 2, kHeight / 2);
    auto canvas = paintedCanvas(*scene_);
    // Centred in the window, the canvas has the window's size, so a point in it and the same point
    // in the frame coincide.
    canvas->setPosition(kWidth / 2, kHeight / 2);
    scene_->addChild(canvas, 15);
    auto brush = eng::Sprite::create(eng::textures(), "brush.png");
    // The 10 x 10 brush clears 145-155 by 45-55, which leaves the probe at (150, 80) on untouched
    // blue.
    brush->setPosition(150, 50);
    scene_->addChild(brush, -100);
    canvas->erase(*brush);
    // Hidden once it has erased, so that the frame shows only the canvas and the green behind it.
    brush->setVisible(false);

    const eng::Image frame = drawFrame();
    EXPECT_TRUE(near(pixelAt(frame, 150, 50), kGreen, kTolerance)) << "the hole";
    EXPECT_TRUE(near(pixelAt(frame, 150, 80), kBlue, kTolerance)) << "the canvas";
    EXPECT_TRUE(near(pixelAt(frame, 50, 50), kRed, kTolerance)) << "drawn into the canvas";
}

// The software renderer has no custom blends at all.
class CanvasOnSoftwareRenderer : public OffscreenScene {
  protected:
    // The name SDL gives its software renderer.
    const char* renderDriver() const override { return "software"; }
};

// The brush lies over the middle of the red square. Were the erase replaced by ordinary drawing,
// the first probe would read white instead of red.
TEST_F(CanvasOnSoftwareRenderer, AnEraseItCannotDoLeavesTheCanvasAsItWas) {
    writeFilled("red.png", 40, 40, kRed);
    writeFilled("brush.png", 20, 20, eng::kWhite);
    auto canvas = paintedCanvas(*scene_);
    auto brush = eng::Sprite::create(eng::textures(), "brush.png");
    brush->setPosition(50, 50);
    scene_->addChild(brush);
    canvas->erase(*brush);
    const eng::Image pixels = canvas->readPixels();
    EXPECT_TRUE(near(pixelAt(pixels, 50, 50), kRed, kTolerance, true)) << "no white brush painted";
    EXPECT_TRUE(near(pixelAt(pixels, 150, 50), kBlue, kTolerance, true));
}

}  // namespace
