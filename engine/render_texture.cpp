/*
 * Forwards canvas operations to the renderer of the stage's view, looked up anew on each call, so
 * a canvas may exist before there is an engine, view or renderer. It also owns an opaque backend
 * handle, kept with the function that frees it.
 */
#include "engine/render_texture.h"

#include "engine/engine.h"

namespace eng {
namespace {

Renderer* activeRenderer() {
    if (!Engine::exists()) return nullptr;
    View* view = stage().view();
    return view ? view->renderer() : nullptr;
}

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::create(int width, int height) {
    auto canvas = std::make_shared<RenderTexture>();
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
    // A replaced handle is freed by its own deleter before the new pair is stored; passing the
    // same handle again only changes the deleter.
    if (handle_ && deleter_ && handle_ != handle) deleter_(handle_);
    handle_ = handle;
    deleter_ = deleter;
}

void RenderTexture::clear(Color color) {
    if (Renderer* r = activeRenderer()) r->canvasClear(*this, color);
}

void RenderTexture::draw(Node& node) {
    ++drawCount_;
    if (Renderer* r = activeRenderer()) r->canvasDraw(*this, node);
}

void RenderTexture::erase(Node& brush) {
    ++drawCount_;
    if (Renderer* r = activeRenderer()) r->canvasErase(*this, brush);
}

Image RenderTexture::readPixels() const {
    if (Renderer* r = activeRenderer()) return r->canvasRead(*this);
    return {};
}

}  // namespace eng
