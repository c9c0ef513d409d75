#pragma once

#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/interfaces/renderer.h"
#include "engine/platform/sdl/sdl_events.h"

struct SDL_Window;

namespace eng {

class SdlRenderer;

// A view on an SDL window with its renderer. The window's drawable size in pixels is the
// view's size.
class SdlView : public View {
  public:
    // Takes ownership of the window and the renderer drawing into it.
    SdlView(std::string title, SDL_Window* window, std::unique_ptr<SdlRenderer> renderer);
    ~SdlView() override;
    SdlView(const SdlView&) = delete;
    SdlView& operator=(const SdlView&) = delete;

    const std::string& title() const override { return title_; }
    int widthPixels() const override;
    int heightPixels() const override;
    Renderer* renderer() override;

    SDL_Window* window() const { return window_; }
    SdlRenderer& sdlRenderer() { return *renderer_; }
    // The window's pixels to a point each way, at least 1: its drawable size over its size on
    // the desktop where the two differ, else the display's density over the 96 dots an inch a
    // point was made for.
    float pixelsPerPoint() const;
    // The window's id in SDL events (0 for none).
    unsigned windowId() const;

    // Full screen at the desktop's size, or back to the window it was. The size change comes
    // back as a Resized event.
    bool fullScreen() const;
    void setFullScreen(bool on);
    void apply(WindowRequest request);

  private:
    std::string title_;
    SDL_Window* window_;
    std::unique_ptr<SdlRenderer> renderer_;
};

struct WindowOptions {
    bool fullScreen = false;  // the desktop's size, not the size asked for
    // By its edges. A browser page's canvas is sized by the page instead, and its owner
    // sets the window's size to match.
    bool resizable = true;
};

// Opens a window of the size asked for that can be resized (and full screen with F11, see
// WindowRequest): hardware-accelerated drawing when there is a GPU, software otherwise.
// Returns null when there is no display or no renderer; `error` (when given) then holds one
// line saying why.
std::unique_ptr<SdlView> createWindowView(const ViewRequest& request,
                                          const WindowOptions& options = {},
                                          std::string* error = nullptr);

// A hidden window that draws for real but never shows: for tests and headless pictures.
// With no display it falls back to SDL's "offscreen" video driver. Null and an error line
// when it cannot be made.
std::unique_ptr<SdlView> createOffscreenView(const ViewRequest& request,
                                             std::string* error = nullptr);

}  // namespace eng
