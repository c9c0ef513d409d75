/*
 * Opens SDL windows, visible or hidden, and wraps each with its renderer in a view that releases
 * them in order. Both create functions first take a reference on SDL's video, then pass it to
 * openView, which makes the window, then the renderer, and hands both to the SdlView. A step that
 * fails undoes the earlier ones, so a null result leaves no window and no reference behind.
 */
#include "engine/platform/sdl/sdl_view.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/sdl/sdl_renderer.h"

namespace eng {

SdlView::SdlView(std::string title, SDL_Window* window, std::unique_ptr<SdlRenderer> renderer)
    : title_(std::move(title)), window_(window), renderer_(std::move(renderer)) {}

SdlView::~SdlView() {
    // Goes before the window it draws into; left to member destruction, it would outlive both the
    // window and the video.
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
float SdlView::pixelsPerPoint() const {
    constexpr float kPointDpi = 96.0f, kMost = 4.0f;
    int points = 0, h = 0;
    SDL_GetWindowSize(window_, &points, &h);
    // The larger of two estimates wins: 1600 pixels across an 800-point window gives 2, and a 192
    // dpi display gives 2 even where both widths match. A window of zero width counts as 1, a
    // failed density query leaves the ratio alone, and 480 dpi, which gives 5, is cut to 4.
    float perPoint =
        points > 0 ? static_cast<float>(widthPixels()) / static_cast<float>(points) : 1.0f;
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), nullptr, &dpi, nullptr) == 0) {
        perPoint = std::max(perPoint, dpi / kPointDpi);
    }
    return std::clamp(perPoint, 1.0f, kMost);
}

unsigned SdlView::windowId() const {
    return SDL_GetWindowID(window_);
}

bool SdlView::fullScreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test also holds for the mode
    // setFullScreen chooses.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlView::setFullScreen(bool on) {
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlView::apply(WindowRequest request) {
    switch (request) {
        case WindowRequest::ToggleFullScreen:
            setFullScreen(!fullScreen());
            break;
        case WindowRequest::LeaveFullScreen:
            if (fullScreen()) setFullScreen(false);
            break;
    }
}

namespace {

void report(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
}

// Every view holds one reference on SDL's video; the last one to go shuts it down.
bool startOffscreenVideo(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    // Set only after the first try fails, so a working display is preferred.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    report(error, "cannot start the display");
    return false;
}

bool invisibleDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
}

// A window nobody can see is no window: without a display SDL would quietly fall back to its
// invisible drivers, so those count only when asked for by name.
bool startWindowVideo(std::string* error) {
    // Read before any hint is set: a driver named in the environment skips both the hint below and
    // the refusal of invisible drivers.
    const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
#if defined(__linux__) && !defined(__ANDROID__)
    // Without a Wayland session, trying Wayland only adds noise to the error.
    if (!driverChosen && !SDL_getenv("WAYLAND_DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        report(error, "no display to open a window on");
        return false;
    }
    if (!driverChosen && invisibleDriver()) {
        // The start succeeded, so its reference must be given back. SDL reported no failure, hence
        // the fixed message without SDL_GetError.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (error) *error = "no display to open a window on";
        return false;
    }
    return true;
}

// Rounds to the nearest pixel and keeps at least one: 639.5 gives 640, while 0.4, zero and
// negative sizes give 1.
int pixels(float v) {
    return std::max(1, static_cast<int>(std::lround(v)));
}

// Expects the caller to hold a video reference and takes it over: failures here release it, and on
// success the view's destructor does.
std::unique_ptr<SdlView> openView(const ViewRequest& request, Uint32 flags, std::string* error) {
    SDL_Window* window =
        SDL_CreateWindow(request.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         pixels(request.size.width), pixels(request.size.height), flags);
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
        // Reported before the cleanup, whose SDL calls could change the error text.
        report(error, "cannot draw into the window");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::make_unique<SdlView>(
        request.title, window,
        std::make_unique<SdlRenderer>(renderer, request.media, request.assets));
}

}  // namespace

std::unique_ptr<SdlView> createWindowView(const ViewRequest& request, const WindowOptions& options,
                                          std::string* error) {
    if (!startWindowVideo(error)) return nullptr;
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return openView(request, flags, error);
}

std::unique_ptr<SdlView> createOffscreenView(const ViewRequest& request, std::string* error) {
    if (!startOffscreenVideo(error)) return nullptr;
    return openView(request, SDL_WINDOW_HIDDEN, error);
}

}  // namespace eng
