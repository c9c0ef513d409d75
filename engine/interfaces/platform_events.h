#pragma once

#include <vector>

#include "engine/geometry.h"
#include "engine/touch.h"

namespace eng {

// What a platform's event queue says, in the engine's terms. A platform hands each one to
// deliverPlatformEvent (engine/event_delivery.h), except Quit, which ends its loop.
struct PlatformEvent {
    // Resized: the view's drawable size changed (a window's edge dragged, full screen entered
    // or left, a browser canvas resized); `size` is the new size in pixels.
    enum class Kind { Touch, Background, Foreground, Quit, Resized };
    Kind kind = Kind::Quit;
    TouchPhase phase = TouchPhase::Began;  // for Touch
    Touch touch;                           // for Touch: window pixels, origin bottom-left
    Size size;                             // for Resized
};

// Where frames get their events and how fast they follow each other.
class Platform {
  public:
    virtual ~Platform() = default;
    // The events that arrived since the last frame, in order.
    virtual std::vector<PlatformEvent> poll() = 0;
    // Waits for the next frame's turn, and says how many of the game's frames are owed by
    // then: one, or more when the host fell behind real time (a slow machine), which a live
    // game runs at once, drawing the last.
    virtual int pace() = 0;
};

}  // namespace eng
