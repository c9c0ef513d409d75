/*
 * Starts an action once, on its first step, then advances it until done; a finished one returns dt
 * untouched.
 */
#include "engine/action.h"

namespace eng {

Ticks Action::step(Node& target, Ticks dt) {
    if (done_) return dt;
    if (!started_) {
        started_ = true;
        start(target);
    }
    const Ticks left = advance(target, dt);
    return done_ ? left : 0;
}

void Action::rewind() {
    started_ = false;
    done_ = false;
}

}  // namespace eng
