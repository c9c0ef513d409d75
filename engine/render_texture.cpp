/*
 * Passes canvas work to the renderer of the stage's current view, looked up again on every call,
 * so a canvas made before the view opens draws once there is one. The canvas owns the backend
 * handle and releases it through the deleter stored with it.
 */
#include "engine/render_texture.h"

#include "engine/stage.h"

namespace eng {

Renderer* RenderTexture::renderer() const {
    View* view = stage_.view();
    return view ? view->renderer() : nullptr;
}

std::shared_ptr<RenderTexture> RenderTexture::create(const Stage& stage, int width, int height) {
    auto canvas = std::make_shared<RenderTexture>(stage);
    // A negative size becomes zero.
    canvas->width_ = width > 0 ? width : 0;
    canvas->height_ = height > 0 ? height : 0;
    canvas->setContentSize(
        {static_cast<float>(canvas->width_), static_cast<float>(canvas->height_)});
    return canvas;
}

RenderTexture::~RenderTexture() {
    if (handle_ && deleter_) deleter_(handle_);
}

void RenderTexture::setBackendHandle(void* handle, void (*deleter)(void*)) {
    // Setting the same handle again must not free it, as it stays in use.
    if (handle_ && deleter_ && handle_ != handle) deleter_(handle_);
    handle_ = handle;
    deleter_ = deleter;
}

void RenderTexture::clear(Color color) {
    if (Renderer* r = renderer()) r->canvasClear(*this, color);
}

void RenderTexture::draw(Node& node) {
    ++drawCount_;
    if (Renderer* r = renderer()) r->canvasDraw(*this, node);
}

void RenderTexture::erase(Node& brush) {
    ++drawCount_;
    if (Renderer* r = renderer()) r->canvasErase(*this, brush);
}

Image RenderTexture::readPixels() const {
    if (Renderer* r = renderer()) return r->canvasRead(*this);
    return {};
}

}  // namespace eng
