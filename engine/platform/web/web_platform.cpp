#include "engine/platform/web/web_platform.h"

#include <SDL.h>
#include <emscripten/html5.h>

#include "engine/platform/sdl/sdl_view.h"
#include "engine/platform/web/web_canvas.h"

namespace eng {
namespace {

constexpr const char* kCanvas = "#canvas";

// SDL's own callbacks for these events were registered with its window, before these: by the
// time one of these runs, SDL has queued the event it makes of it.
EM_BOOL onTouchCancel(int, const EmscriptenTouchEvent* event, void* platform) {
    for (int i = 0; i < event->numTouches; ++i) {
        if (event->touches[i].isChanged) {
            static_cast<WebPlatform*>(platform)->fingerCancelled(event->touches[i].identifier);
        }
    }
    return EM_FALSE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent*, void* platform) {
    static_cast<WebPlatform*>(platform)->visibilityChanged();
    return EM_FALSE;
}

EM_BOOL onResize(int, const EmscriptenUiEvent*, void* platform) {
    static_cast<WebPlatform*>(platform)->pageResized();
    return EM_FALSE;
}

}  // namespace

WebPlatform::WebPlatform(const Stage& stage) : stage_(stage) {
    // Making the window for WebGL hides and shows it once; that was not the page.
    SDL_FlushEvent(SDL_WINDOWEVENT);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_FALSE, onTouchCancel);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, onVisibility);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, onResize);
}

std::vector<PlatformEvent> WebPlatform::poll() {
    return pump_.poll(stage_.windowSize());
}

void WebPlatform::visibilityChanged() const {
    if (visibilityChanged_) visibilityChanged_();
}

// The window takes the canvas's new size; SDL reports the change, and the pump makes a
// Resized event of it for the next frame.
void WebPlatform::pageResized() const {
    auto* view = dynamic_cast<SdlView*>(stage_.view());
    if (!view) return;
    const Size pixels = canvasPixels();
    int width = 0, height = 0;
    SDL_GetWindowSize(view->window(), &width, &height);
    const int wanted[2] = {static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
    if (wanted[0] != width || wanted[1] != height) {
        SDL_SetWindowSize(view->window(), wanted[0], wanted[1]);
    }
}

}  // namespace eng
