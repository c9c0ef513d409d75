#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/frame_schedule.h"
#include "engine/geometry.h"
#include "engine/interfaces/platform_events.h"
#include "engine/touch.h"

namespace eng {

// What the keyboard asks of a desktop window: F11 switches full screen on and off, Esc
// leaves it. The window's owner carries them out (SdlView::apply); the game never hears
// of them.
enum class WindowRequest { ToggleFullScreen, LeaveFullScreen };

// Turns SDL's events into platform events. The mouse is touch 0 while a button is held
// (motion without a button is not a touch); each finger on a touch screen gets the lowest
// free touch id. A held touch is cancelled when the game goes to the background. Minimising
// the window and the mobile "will enter background" event send the game to the background;
// restoring it, or "did enter foreground", brings it back (each once per change). Where the
// window is hidden and shown with its page (a browser tab), that is the background and the
// foreground too. A window whose drawable size changes sends Resized with its new size in
// pixels.
//
// Usage, once per frame:
//     for (const PlatformEvent& e : pump.poll(windowSize)) { ... }
//     for (WindowRequest r : pump.windowRequests()) view.apply(r);
class SdlEventPump {
  public:
    explicit SdlEventPump(bool hiddenIsBackground = false)
        : hiddenIsBackground_(hiddenIsBackground) {}

    // Takes every pending SDL event. `windowPixels` is the window's size (y is flipped with
    // its height; finger positions are fractions of it) until a Resized event changes it.
    std::vector<PlatformEvent> poll(Size windowPixels);
    // The keys' requests among the events of the last poll, in order.
    const std::vector<WindowRequest>& windowRequests() const { return requests_; }

    // SDL reports a finger whose touch the system took away as lifted; marked here before
    // its event is polled, it ends cancelled instead.
    void cancelFinger(std::int64_t finger) { cancelled_.insert(finger); }

  private:
    struct Held {
        int id = 0;
        Vec2 location;
    };
    void touch(std::vector<PlatformEvent>& out, TouchPhase phase, int id, Vec2 location);
    void goBackground(std::vector<PlatformEvent>& out);
    void goForeground(std::vector<PlatformEvent>& out);
    int fingerSlot(std::int64_t finger);

    std::optional<std::uint8_t> mouseButton_;
    Vec2 mouseLocation_;
    std::map<std::int64_t, Held> fingers_;
    std::set<std::int64_t> cancelled_;
    bool hiddenIsBackground_;
    bool background_ = false;
    std::vector<WindowRequest> requests_;
};

// Keeps the main loop to real time: each call returns when the next frame is due, with the
// number of frames due by then (more than one when the loop fell behind; FrameSchedule).
//
//     FramePacer pacer;  // 60 Hz
//     for (int owed = 1; running; owed = pacer.waitForNextFrame()) { poll(); run owed frames; }
class FramePacer {
  public:
    explicit FramePacer(double framesPerSecond = 60.0);
    int waitForNextFrame();
    // Now, on the clock it paces by.
    double nowMs() const;

  private:
    FrameSchedule schedule_;
    std::uint64_t frequency_;  // performance-counter units per second
};

}  // namespace eng
