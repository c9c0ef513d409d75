#pragma once

#include <string>

#include "engine/interfaces/renderer.h"
#include "engine/render_texture.h"

namespace harness {

// A renderer that draws nothing, can save or read back no picture, and counts the frames it
// was asked to draw and to show.
class CountingRenderer : public eng::Renderer {
  public:
    void drawFrame(eng::Node&) override { ++drawn; }
    void present() override { ++shown; }
    bool saveScreenshot(const std::string&) override { return false; }
    eng::Image readFrame() override { return {}; }
    void canvasClear(eng::RenderTexture&, eng::Color) override {}
    void canvasDraw(eng::RenderTexture&, eng::Node&) override {}
    void canvasErase(eng::RenderTexture&, eng::Node&) override {}
    eng::Image canvasRead(const eng::RenderTexture&) override { return {}; }
    int drawn = 0;
    int shown = 0;
};

}  // namespace harness
