#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/engine.h"
#include "engine/layer.h"
#include "engine/platform/sdl/sdl_backends.h"
#include "engine/platform/sdl/sdl_view.h"
#include "tests/support/trace_reader.h"

// An engine drawing into a hidden window, with an asset folder of its own in a temporary
// directory where each test writes the pictures it needs.
class OffscreenScene : public ::testing::Test {
  public:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;

  protected:
    void SetUp() override {
        char pattern[] = "/tmp/chaat-platform-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        assets_ = pattern;
        eng::Engine::Options options;
        options.assetDir = assets_;
        options.seed = 7;
        options.windowSize = {kWidth, kHeight};
        engine_ =
            std::make_unique<eng::Engine>(options, eng::sdlBackends(assets_ + "/settings.txt"));
        engine_->trace().setSink([this](const std::string& line) { trace_.add(line); });
        std::string error;
        if (renderDriver()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderDriver());
        auto view = eng::createOffscreenView(
            {"test", {kWidth, kHeight}, engine_->media(), engine_->assets()}, &error);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        ASSERT_TRUE(view) << error;
        renderer_ = view->renderer();
        engine_->stage().setView(std::move(view));
        scene_ = eng::Scene::create("test", eng::stage().windowSize());
        engine_->stage().runWithScene(scene_);
    }

    // The SDL render driver to draw with; null for the best one there is.
    virtual const char* renderDriver() const { return nullptr; }

    void TearDown() override {
        scene_.reset();
        if (engine_) engine_->stage().reset();
        engine_.reset();
        std::filesystem::remove_all(assets_);
    }

    // Writes a w x h picture into the asset folder; `paint` gives each pixel (x, y from the
    // top-left, as files store them).
    template <class Paint>
    void writePicture(const std::string& name, int w, int h, Paint paint) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const eng::Color c = paint(x, y);
                auto* px = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                px[0] = c.r, px[1] = c.g, px[2] = c.b, px[3] = c.a;
            }
        }
        ASSERT_EQ(IMG_SavePNG(s, (assets_ + "/" + name).c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }

    void writeFilled(const std::string& name, int w, int h, eng::Color c) {
        writePicture(name, w, h, [c](int, int) { return c; });
    }

    void copyFixture(const std::string& name) {
        std::filesystem::copy_file(std::string(CHAAT_TEST_DATA "/engine/") + name,
                                   assets_ + "/" + name);
    }

    eng::Image drawFrame() {
        engine_->stage().frame();
        return renderer_->readFrame();
    }

    std::string assets_;
    std::unique_ptr<eng::Engine> engine_;
    eng::Renderer* renderer_ = nullptr;
    std::shared_ptr<eng::Scene> scene_;
    harness::Trace trace_;
};

// The pixel at (x, y) counted with y up from the bottom row, as the scene places things.
inline eng::Color pixelAt(const eng::Image& image, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]};
}

// Colour channels within `tolerance` of each other (alpha ignored unless asked).
inline ::testing::AssertionResult near(eng::Color got, eng::Color want, int tolerance,
                                       bool withAlpha = false) {
    auto off = [tolerance](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b) ||
        (withAlpha && off(got.a, want.a))) {
        return ::testing::AssertionFailure()
               << "expected (" << int(want.r) << "," << int(want.g) << "," << int(want.b) << ","
               << int(want.a) << ") +-" << tolerance << ", got (" << int(got.r) << "," << int(got.g)
               << "," << int(got.b) << "," << int(got.a) << ")";
    }
    return ::testing::AssertionSuccess();
}
