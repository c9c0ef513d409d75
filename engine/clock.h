#pragma once

#include "engine/ticks.h"

namespace eng {

// Simulated time since launch. The stage advances it once a frame (even while the game is
// stopped), and the trace stamps its lines with it.
class Clock {
  public:
    Ticks now() const { return now_; }
    void advance(Ticks dt) { now_ += dt; }

  private:
    Ticks now_ = 0;
};

}  // namespace eng
