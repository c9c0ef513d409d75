#pragma once

#include <functional>
#include <vector>

#include "engine/geometry.h"

namespace eng {

struct Touch {
    int id = 0;
    Vec2 location;  // window pixels, origin bottom-left, y up
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };
const char* touchPhaseName(TouchPhase phase);

using TouchHandler = std::function<void(const std::vector<Touch>&)>;

class Trace;

// Receives all touches at once. A disabled listener receives nothing.
class TouchListener {
  public:
    explicit TouchListener(Trace& trace) : trace_(trace) {}

    TouchHandler onBegan;
    TouchHandler onMoved;
    TouchHandler onEnded;
    TouchHandler onCancelled;

    bool enabled() const { return enabled_; }
    // Emits a "touch" trace line when the value changes.
    void setEnabled(bool on);
    void deliver(TouchPhase phase, const std::vector<Touch>& touches) const;

  private:
    Trace& trace_;
    bool enabled_ = true;
};

}  // namespace eng
