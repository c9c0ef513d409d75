#pragma once

#include <functional>
#include <vector>

#include "engine/interfaces/platform_events.h"
#include "engine/platform/sdl/sdl_events.h"
#include "engine/stage.h"

namespace eng {

// The page's events in the engine's terms: SDL's touches and mouse on the canvas, the page
// hidden (the tab left, the phone locked) as the app going to the background and shown again
// as its return, a touch the browser cancels ending cancelled, and the page resized or
// turned as the window resized to the canvas's new size in device pixels. The browser paces
// the frames, so pace() waits for nothing. Made once the canvas has its view, for the life of
// the page: the page's
// event callbacks keep a pointer to it.
class WebPlatform : public Platform {
  public:
    explicit WebPlatform(const Stage& stage);
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    std::vector<PlatformEvent> poll() override;
    int pace() override { return 1; }

    // Called when the page has been hidden or shown: a hidden page gets no frames, so the
    // game must hear of it before the next one.
    void onVisibilityChange(std::function<void()> changed) {
        visibilityChanged_ = std::move(changed);
    }

    // For the page's event callbacks.
    void fingerCancelled(long finger) { pump_.cancelFinger(finger); }
    void visibilityChanged() const;
    void pageResized() const;

  private:
    const Stage& stage_;
    SdlEventPump pump_{true};
    std::function<void()> visibilityChanged_;
};

}  // namespace eng
