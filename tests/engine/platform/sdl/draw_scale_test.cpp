// Frames drawn at fewer pixels than the window has keep the picture where it was, and the
// pictures read back stay whole.
#include <algorithm>
#include <vector>

#include "engine/platform/sdl/adaptive_draw_scale.h"
#include "engine/platform/sdl/sdl_events.h"
#include "engine/platform/sdl/sdl_renderer.h"
#include "engine/sprite.h"
#include "tests/support/offscreen_fixture.h"

namespace {

constexpr eng::Color kRed{255, 0, 0, 255};
constexpr eng::Color kBlue{0, 0, 255, 255};
constexpr eng::Color kBlack{0, 0, 0, 255};
// A picture drawn at half its pixels and stretched back is blurred across its edges.
constexpr int kTolerance = 40;

bool same(const eng::Image& a, const eng::Image& b) {
    return a.width == b.width && a.height == b.height &&
           std::equal(a.rgba.begin(), a.rgba.end(), b.rgba.begin());
}

struct Probe {
    int x, y;  // from the bottom-left
    eng::Color color;
};

class DrawScale : public OffscreenScene {
  protected:
    void SetUp() override {
        OffscreenScene::SetUp();
        if (HasFatalFailure()) return;
        sdl_ = static_cast<eng::SdlRenderer*>(renderer_);
        // 40 x 20: red left half, blue right half, centred in the window.
        writePicture("halves.png", 40, 20, [](int x, int) { return x < 20 ? kRed : kBlue; });
        scene_->addChild(eng::Sprite::create(eng::textures(), "halves.png"))->setPosition(100, 50);
    }

    // The window's own pixels after a frame, before it is shown.
    eng::Image frameInWindow() {
        sdl_->setRootTransform(engine_->stage().sceneToView());
        sdl_->drawFrame(*scene_);
        eng::Image image;
        image.width = kWidth;
        image.height = kHeight;
        image.rgba.assign(static_cast<std::size_t>(kWidth) * kHeight * 4, 0);
        SDL_RenderReadPixels(sdl_->sdlRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32,
                             image.rgba.data(), kWidth * 4);
        return image;
    }

    void expectProbes(const eng::Image& frame, const std::vector<Probe>& probes, const char* what) {
        for (const Probe& p : probes) {
            EXPECT_TRUE(near(pixelAt(frame, p.x, p.y), p.color, kTolerance))
                << what << " at (" << p.x << ", " << p.y << ")";
        }
    }

    eng::SdlRenderer* sdl_ = nullptr;
};

const std::vector<Probe> kWhereThePictureIs = {
    {90, 50, kRed}, {110, 50, kBlue}, {75, 50, kBlack}, {125, 50, kBlack}, {100, 65, kBlack}};

TEST_F(DrawScale, AFrameAtHalfThePixelsShowsThePictureWhereItWas) {
    const eng::Image whole = frameInWindow();
    EXPECT_TRUE(same(whole, renderer_->readFrame())) << "at the full scale, as drawn alone";
    const eng::Image screenshot = renderer_->readFrame();

    sdl_->setDrawScale(0.5f);
    EXPECT_EQ(sdl_->drawScale(), 0.5f);
    expectProbes(frameInWindow(), kWhereThePictureIs, "at half the pixels");
    EXPECT_TRUE(same(renderer_->readFrame(), screenshot)) << "a screenshot is drawn whole";

    sdl_->setDrawScale(1.0f);
    EXPECT_TRUE(same(frameInWindow(), whole)) << "back at the full scale";
}

TEST_F(DrawScale, ThroughASmallerStoreTheFrameFillsTheStore) {
    std::vector<std::pair<int, int>> stores;
    sdl_->drawScaledFramesThroughStore([&](int w, int h) { stores.emplace_back(w, h); });
    sdl_->setDrawScale(0.5f);
    // This window's store keeps its size, so the smaller frame shows in the part of it that
    // a smaller store would hold: the bottom-left corner, where a GL window starts.
    const eng::Image corner = frameInWindow();
    expectProbes(corner, {{45, 25, kRed}, {55, 25, kBlue}, {35, 25, kBlack}, {95, 75, kBlack}},
                 "in the store");
    sdl_->setDrawScale(1.0f);
    expectProbes(frameInWindow(), kWhereThePictureIs, "the full store again");
    EXPECT_EQ(stores, (std::vector<std::pair<int, int>>{{100, 50}, {200, 100}}));
}

TEST_F(DrawScale, ATouchAfterAFrameInASmallerStoreFallsWhereItIsOnTheWindow) {
    sdl_->drawScaledFramesThroughStore([](int, int) {});
    sdl_->setDrawScale(0.5f);
    frameInWindow();
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 1;
    finger.tfinger.fingerId = 7;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.5f;
    finger.tfinger.windowID =
        SDL_GetWindowID(static_cast<eng::SdlView*>(engine_->stage().view())->window());
    SDL_PushEvent(&finger);
    eng::SdlEventPump pump;
    const std::vector<eng::PlatformEvent> events = pump.poll({kWidth, kHeight});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].touch.location.x, 50);
    EXPECT_EQ(events[0].touch.location.y, 50);
}

TEST_F(DrawScale, LateHostFramesDrawFewerPixelsButNeverBelowOnePerPoint) {
    const struct {
        const char* what;
        float pixelsPerPoint;
        float lowest;
    } cases[] = {{"two pixels per point", 2.0f, 0.5f}, {"one", 1.0f, 1.0f}};
    for (const auto& c : cases) {
        eng::AdaptiveDrawScale drawScale;
        sdl_->setDrawScale(1.0f);
        double now = 0;
        // Five seconds of frames that take 100 ms at the full scale, mostly filling pixels,
        // then ten of frames on time.
        while (now < 5000) {
            const float scale = sdl_->drawScale();
            now += 10 + 90 * scale * scale;
            drawScale.hostFrame(*sdl_, now, c.pixelsPerPoint);
        }
        EXPECT_EQ(sdl_->drawScale(), c.lowest) << c.what;
        for (; now < 15000; now += 1000.0 / 60) drawScale.hostFrame(*sdl_, now, c.pixelsPerPoint);
        EXPECT_EQ(sdl_->drawScale(), 1.0f) << c.what;
    }
}

TEST_F(DrawScale, TimeAwayIsNotALateFrame) {
    eng::AdaptiveDrawScale drawScale;
    double now = 0;
    for (int i = 0; i < 9; ++i, now += 100) drawScale.hostFrame(*sdl_, now, 3.0f);
    drawScale.restart();
    // Back after a while, on time from then on: the nine late frames before were the last.
    now += 700;
    for (int i = 0; i < 60; ++i, now += 1000.0 / 60) drawScale.hostFrame(*sdl_, now, 3.0f);
    EXPECT_EQ(sdl_->drawScale(), 1.0f);
}

}  // namespace
