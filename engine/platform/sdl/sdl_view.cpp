#include "engine/platform/sdl/sdl_view.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/sdl/sdl_renderer.h"

namespace eng {

SdlView::SdlView(std::string title, SDL_Window* window, std::unique_ptr<SdlRenderer> renderer)
    : title_(std::move(title)), window_(window), renderer_(std::move(renderer)) {}

SdlView::~SdlView() {
    renderer_.reset();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlView::widthPixels() const {
    return renderer_->outputWidth();
}
int SdlView::heightPixels() const {
    return renderer_->outputHeight();
}
Renderer* SdlView::renderer() {
    return renderer_.get();
}
unsigned SdlView::windowId() const {
    return SDL_GetWindowID(window_);
}

namespace {

void report(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
}

// Every view holds one reference on SDL's video; the last one to go shuts it down.
bool startVideo(bool allowOffscreenFallback, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    if (allowOffscreenFallback) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    }
    report(error, "cannot start the display");
    return false;
}

std::unique_ptr<SdlView> openView(const std::string& title, int width, int height, Uint32 flags,
                                  std::string* error) {
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        report(error, "cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // The software renderer draws everything but custom blends (additive particles, erasing).
    if (!renderer) {
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer) {
        report(error, "cannot draw into the window");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::make_unique<SdlView>(title, window, std::make_unique<SdlRenderer>(renderer));
}

int pixels(float v) {
    return std::max(1, static_cast<int>(std::lround(v)));
}

}  // namespace

std::unique_ptr<SdlView> createWindowView(const std::string& title, const WindowOptions& options,
                                          std::string* error) {
    if (!startVideo(false, error)) return nullptr;
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return openView(title, pixels(options.size.width), pixels(options.size.height), flags, error);
}

std::unique_ptr<SdlView> createOffscreenView(const std::string& title, Size size,
                                             std::string* error) {
    if (!startVideo(true, error)) return nullptr;
    return openView(title, pixels(size.width), pixels(size.height), SDL_WINDOW_HIDDEN, error);
}

}  // namespace eng
