// Pictures reach the GPU before the frame that draws them, or ahead of it when wanted soon,
// and give up their decoded pixels once there.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <utility>

#include "engine/sprite.h"
#include "tests/support/offscreen_fixture.h"

namespace {

class PictureUpload : public OffscreenScene {
  protected:
    eng::Sprite* addPicture(const std::string& file, eng::Color c, bool visible) {
        writeFilled(file, 20, 20, c);
        auto* sprite = scene_->add(eng::Sprite::create(engine_->textures(), file));
        sprite->setPosition({50, 50});
        sprite->setVisible(visible);
        return sprite;
    }
    // A w x h picture of one colour saved without an alpha channel, as backgrounds are, so
    // its file says it is opaque.
    void writeOpaque(const std::string& name, int w, int h, eng::Color c) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, c.r, c.g, c.b));
        ASSERT_EQ(IMG_SavePNG(s, (assets_ + "/" + name).c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }
    // Frames until `done` holds, however long the helper threads take (ten seconds at most).
    bool framesUntil(const std::function<bool()>& done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            engine_->stage().frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
};

TEST_F(PictureUpload, APictureDrawnIsOnTheGpuWithoutItsPixelsAndDrawsRight) {
    eng::Sprite* red = addPicture("red.png", {255, 0, 0, 255}, true);
    const eng::Image frame = drawFrame();
    EXPECT_NE(red->texture()->backendHandle(), nullptr);
    EXPECT_FALSE(red->texture()->hasPixels());
    EXPECT_TRUE(near(pixelAt(frame, 50, 50), {255, 0, 0, 255}, 0));
}

TEST_F(PictureUpload, APictureWantedSoonGoesToTheGpuBeforeAnyFrameDrawsIt) {
    eng::Sprite* blue = addPicture("blue.png", {0, 0, 255, 255}, false);
    engine_->pictureFeed().want({"blue.png"});
    EXPECT_TRUE(framesUntil([&] { return blue->texture()->backendHandle() != nullptr; }));
    EXPECT_FALSE(blue->texture()->hasPixels());
    EXPECT_EQ(engine_->pictureFeed().counts().forFrames, 0u);
    blue->setVisible(true);
    EXPECT_TRUE(near(pixelAt(drawFrame(), 50, 50), {0, 0, 255, 255}, 0));
    EXPECT_EQ(engine_->pictureFeed().counts().forFrames, 0u);
}

TEST_F(PictureUpload, APictureLetGoOfIsDecodedAgainWhenItIsDrawnAgain) {
    eng::Sprite* green = addPicture("green.png", {0, 255, 0, 255}, true);
    drawFrame();
    engine_->textures().release({"green.png"});
    EXPECT_EQ(green->texture()->backendHandle(), nullptr);
    EXPECT_TRUE(near(pixelAt(drawFrame(), 50, 50), {0, 255, 0, 255}, 0));
    EXPECT_EQ(engine_->pictureFeed().counts().forFrames, 2u);
}

// A picture over the whole view, opaque and at full opacity, hides what lies beneath: a
// picture only there, not decoded yet, is held back for the frame, which shows the cover
// alone; uncovered, it is drawn.
TEST_F(PictureUpload, WhatAnOpaquePictureOverTheWholeViewHidesWaitsUntilItShows) {
    eng::Sprite* beneath = addPicture("beneath.png", {0, 255, 0, 255}, true);
    writeOpaque("cover.png", kWidth, kHeight, {200, 40, 40, 255});
    auto* cover = scene_->add(eng::Sprite::create(engine_->textures(), "cover.png"), 5);
    cover->setPosition({kWidth / 2.0f, kHeight / 2.0f});
    engine_->stage().frame();
    EXPECT_TRUE(beneath->texture()->heldBack());
    EXPECT_EQ(beneath->texture()->backendHandle(), nullptr);
    EXPECT_FALSE(beneath->texture()->hasPixels());
    // Read back, the frame is drawn again, the picture beneath made for it after all.
    const eng::Image covered = renderer_->readFrame();
    for (const auto& [x, y] : {std::pair{0, 0}, {50, 50}, {kWidth - 1, kHeight - 1}})
        EXPECT_TRUE(near(pixelAt(covered, x, y), {200, 40, 40, 255}, 0)) << x << "," << y;

    cover->setVisible(false);
    EXPECT_TRUE(near(pixelAt(drawFrame(), 50, 50), {0, 255, 0, 255}, 0));
    EXPECT_FALSE(beneath->texture()->heldBack());
}

// Whatever leaves a pixel of the view to what lies beneath is no cover.
TEST_F(PictureUpload, APictureThatLetsAnyPixelThroughHidesNothing) {
    const struct {
        const char* what;
        int width;
        std::uint8_t opacity;
        float rotation;
        std::uint8_t cornerAlpha;
    } cases[] = {
        {"a pixel narrower than the view", kWidth - 1, 255, 0, 255},
        {"drawn at less than full opacity", kWidth, 254, 0, 255},
        {"turned", kWidth * 2, 255, 1, 255},
        {"with a transparent pixel", kWidth, 255, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scene_->removeAllChildren();
        engine_->textures().purge();
        eng::Sprite* beneath =
            addPicture(std::string(c.what) + " beneath.png", {0, 255, 0, 255}, true);
        const std::string file = std::string(c.what) + ".png";
        writePicture(file, c.width, kHeight * 2, [&](int x, int y) {
            return eng::Color{200, 40, 40, x == 0 && y == 0 ? c.cornerAlpha : std::uint8_t{255}};
        });
        auto* cover = scene_->add(eng::Sprite::create(engine_->textures(), file), 5);
        cover->setPosition({kWidth / 2.0f, kHeight / 2.0f});
        cover->setOpacity(c.opacity);
        cover->setRotation(c.rotation);
        drawFrame();
        EXPECT_FALSE(beneath->texture()->heldBack());
        EXPECT_NE(beneath->texture()->backendHandle(), nullptr) << "decoded for its frame";
    }
}

}  // namespace
