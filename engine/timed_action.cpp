/*
 * Turns elapsed ticks into progress and hands unused time back.
 */
#include "engine/timed_action.h"

#include <algorithm>

namespace eng {

void TimedAction::rewind() {
    Action::rewind();
    elapsed_ = 0;
}

// A length of 25 in steps of 10 gives 0.4, 0.8 and 1, the last step returning 5 ticks.
Ticks TimedAction::advance(Node& target, Ticks dt) {
    const Ticks used = std::min(dt, length_ - elapsed_);
    elapsed_ += used;
    const float t =
        length_ == 0
            ? 1.0f
            : static_cast<float>(static_cast<double>(elapsed_) / static_cast<double>(length_));
    if (elapsed_ >= length_) finish();
    apply(target, t);
    return dt - used;
}

}  // namespace eng
