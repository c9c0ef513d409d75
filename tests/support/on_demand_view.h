#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/engine.h"
#include "engine/interfaces/renderer.h"
#include "engine/platform/headless/headless_view.h"
#include "engine/platform/sdl/sdl_view.h"
#include "engine/stage.h"

namespace harness {

// A hidden window that draws the scene only when a picture of it is asked for, so a whole
// play-through runs at the headless pace; canvases are drawn into for real at every call, so a
// plate captured for bite eating shows in a later picture.
class OnDemandView : public eng::View {
  public:
    explicit OnDemandView(std::unique_ptr<eng::View> inner)
        : inner_(std::move(inner)), renderer_(*inner_->renderer()) {}

    const std::string& title() const override { return inner_->title(); }
    int widthPixels() const override { return inner_->widthPixels(); }
    int heightPixels() const override { return inner_->heightPixels(); }
    eng::Renderer* renderer() override { return &renderer_; }

    // The running scene as it stands, drawn now; the game's clock does not move.
    eng::Image picture(const eng::Stage& stage) {
        eng::Renderer& inner = *inner_->renderer();
        inner.setRootTransform(stage.sceneToView());
        inner.drawFrame(*stage.runningScene());
        return inner.readFrame();
    }

    // The hidden window's own renderer, which draws the pictures.
    eng::Renderer& windowRenderer() { return *inner_->renderer(); }

    // The views to give the engine: each one of these, or a view that draws nothing when no
    // hidden window can be made (the test then fails on its first picture).
    static eng::ViewFactory factory() {
        return [](const eng::ViewRequest& request) -> std::unique_ptr<eng::View> {
            std::string error;
            std::unique_ptr<eng::View> window = eng::createOffscreenView(request, &error);
            if (!window || !window->renderer()) return eng::headlessViews()(request);
            return std::make_unique<OnDemandView>(std::move(window));
        };
    }

  private:
    // Frames pass undrawn; everything else reaches the window's renderer.
    class FrameSkipper : public eng::Renderer {
      public:
        explicit FrameSkipper(eng::Renderer& inner) : inner_(inner) {}
        void drawFrame(eng::Node&) override {}
        void present() override {}
        bool saveScreenshot(const std::string& path) override {
            return inner_.saveScreenshot(path);
        }
        eng::Image readFrame() override { return inner_.readFrame(); }
        void canvasClear(eng::RenderTexture& canvas, eng::Color color) override {
            inner_.canvasClear(canvas, color);
        }
        void canvasDraw(eng::RenderTexture& canvas, eng::Node& node) override {
            inner_.canvasDraw(canvas, node);
        }
        void canvasErase(eng::RenderTexture& canvas, eng::Node& brush) override {
            inner_.canvasErase(canvas, brush);
        }
        eng::Image canvasRead(const eng::RenderTexture& canvas) override {
            return inner_.canvasRead(canvas);
        }

      private:
        eng::Renderer& inner_;
    };

    std::unique_ptr<eng::View> inner_;
    FrameSkipper renderer_;
};

}  // namespace harness
