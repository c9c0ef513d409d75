/*
 * Gives touch phases their names, and hands a batch of touches to the one handler matching its
 * phase, provided the listener is enabled.
 */
#include "engine/touch.h"

#include "engine/trace.h"

namespace eng {

const char* touchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Ended:
            return "ended";
        case TouchPhase::Cancelled:
            return "cancelled";
    }
    return "unknown";
}

void TouchListener::setEnabled(bool on) {
    // Setting the current value again writes no trace line: a listener starts enabled, so a first
    // setEnabled(true) changes nothing.
    if (on == enabled_) return;
    enabled_ = on;
    trace_.emit(TraceEvent("touch").boolean("enabled", on));
}

void TouchListener::deliver(TouchPhase phase, const std::vector<Touch>& touches) const {
    if (!enabled_) return;
    const TouchHandler* handler = nullptr;
    switch (phase) {
        case TouchPhase::Began:
            handler = &onBegan;
            break;
        case TouchPhase::Moved:
            handler = &onMoved;
            break;
        case TouchPhase::Ended:
            handler = &onEnded;
            break;
        case TouchPhase::Cancelled:
            handler = &onCancelled;
            break;
    }
    // An unset handler is an empty std::function, and calling one throws std::bad_function_call; a
    // phase without a handler ends here instead.
    if (!handler || !*handler) return;
    // A copy, so a handler that replaces this listener still finishes its own call.
    const TouchHandler fn = *handler;
    fn(touches);
}

}  // namespace eng
