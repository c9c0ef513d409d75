#pragma once

#include <memory>
#include <string>

#include "engine/interfaces/renderer.h"

namespace eng {

// A view with no window: a size and, optionally, a renderer that draws off screen.
class HeadlessView : public View {
  public:
    HeadlessView(std::string title, int width, int height,
                 std::unique_ptr<Renderer> renderer = nullptr);
    const std::string& title() const override { return title_; }
    int widthPixels() const override { return width_; }
    int heightPixels() const override { return height_; }
    Renderer* renderer() override { return renderer_.get(); }

  private:
    std::string title_;
    int width_, height_;
    std::unique_ptr<Renderer> renderer_;
};

// Views that draw nothing, of the size the engine asks for.
ViewFactory headlessViews();

}  // namespace eng
