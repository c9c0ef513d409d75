// Pictures reach the GPU before the frame that draws them, or ahead of it when wanted soon,
// and give up their decoded pixels once there.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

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

}  // namespace
