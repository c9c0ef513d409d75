#pragma once

#include <memory>

#include "engine/color.h"
#include "engine/node.h"
#include "engine/texture.h"

namespace eng {

class Renderer;
class Stage;

// An off-screen picture that can be cleared, drawn into and shown as a node, by the renderer of
// the stage's view. Without one (headless) the calls only keep count, so logic runs the same.
class RenderTexture : public Node {
  public:
    // The stage outlives the canvas.
    explicit RenderTexture(const Stage& stage) : stage_(stage) {}
    static std::shared_ptr<RenderTexture> create(const Stage& stage, int width, int height);

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }

    void clear(Color color);
    // Draws `node` (and its children) with their current world transforms.
    void draw(Node& node);
    // Lowers the alpha where `brush` is opaque (source factor zero, destination factor one
    // minus source alpha, alpha channel only), leaving the colours alone.
    void erase(Node& brush);
    // Reads back the pixels (RGBA, rows top to bottom); empty without a renderer.
    Image readPixels() const;

    unsigned drawCount() const { return drawCount_; }
    const char* kindName() const override { return "canvas"; }
    Content content() const override { return Content::Canvas; }

    // The renderer's target for this canvas.
    void setBackendHandle(void* handle, void (*deleter)(void*));
    void* backendHandle() const { return handle_; }
    ~RenderTexture() override;

  private:
    Renderer* renderer() const;

    const Stage& stage_;
    int width_ = 0, height_ = 0;
    unsigned drawCount_ = 0;
    void* handle_ = nullptr;
    void (*deleter_)(void*) = nullptr;
};

}  // namespace eng
