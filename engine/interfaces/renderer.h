#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/texture.h"

namespace eng {

class AssetFolder;
class Media;
class Node;
class RenderTexture;

// Draws the scene graph. A view without one (headless) draws nothing.
class Renderer {
  public:
    virtual ~Renderer() = default;
    // Draws `root` through rootTransform(): the stage sets it to its fit of the running scene
    // into the view before every frame. Canvases are drawn without it.
    virtual void drawFrame(Node& root) = 0;
    virtual void present() = 0;
    // The last drawn frame as a PNG file; false when it cannot be written.
    virtual bool saveScreenshot(const std::string& path) = 0;
    virtual Image readFrame() = 0;

    virtual void canvasClear(RenderTexture& canvas, Color color) = 0;
    virtual void canvasDraw(RenderTexture& canvas, Node& node) = 0;
    virtual void canvasErase(RenderTexture& canvas, Node& brush) = 0;
    virtual Image canvasRead(const RenderTexture& canvas) = 0;

    // Makes the renderer's own copy of `picture` from its pixels now, ahead of its first draw
    // (a picture from a file then lets go of them). False when no copy was made: it has no
    // pixels, or this renderer keeps none.
    virtual bool uploadPicture(Texture& picture) {
        (void)picture;
        return false;
    }

    void setRootTransform(const Affine& transform) { rootTransform_ = transform; }
    const Affine& rootTransform() const { return rootTransform_; }

  private:
    Affine rootTransform_;
};

// The window (or its stand-in) that the stage draws into.
class View {
  public:
    virtual ~View() = default;
    virtual const std::string& title() const = 0;
    virtual int widthPixels() const = 0;
    virtual int heightPixels() const = 0;
    // Null when the view cannot draw.
    virtual Renderer* renderer() = 0;
};

// What a platform is given to make a view: a renderer decodes again, from the asset folder, a
// picture that gave up its pixels, and draws a label's text in its font.
struct ViewRequest {
    std::string title;
    Size size;
    Media& media;
    const AssetFolder& assets;
};
// Null when the platform gives no view.
using ViewFactory = std::function<std::unique_ptr<View>(const ViewRequest& request)>;

}  // namespace eng
