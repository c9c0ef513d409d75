#pragma once

#include <vector>

#include "engine/touch.h"

namespace eng {

// What a platform's event queue says, in the engine's terms.
struct PlatformEvent {
    enum class Kind { Touch, Background, Foreground, Quit };
    Kind kind = Kind::Quit;
    TouchPhase phase = TouchPhase::Began;  // for Touch
    Touch touch;                           // for Touch: window pixels, origin bottom-left
};

// Where frames get their events and how fast they follow each other.
class Platform {
  public:
    virtual ~Platform() = default;
    // The events that arrived since the last frame, in order.
    virtual std::vector<PlatformEvent> poll() = 0;
    // Waits for the next frame's turn.
    virtual void pace() = 0;
};

}  // namespace eng
