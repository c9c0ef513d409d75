/*
 * Plays scripted touches into a Stage at a fixed time step. The touch helpers only add to queue_;
 * nothing reaches the stage until frame() runs.
 */
#include "engine/platform/headless/headless_runner.h"

#include <cmath>

namespace eng {

void HeadlessRunner::frame() {
    // Handlers may queue more input; that waits for the next frame.
    std::vector<Queued> now = std::move(queue_);
    // A moved-from vector has an unspecified state, so it is cleared explicitly before handlers
    // can add to it.
    queue_.clear();
    for (const Queued& q : now) stage_.dispatchTouch(q.phase, {q.touch});
    stage_.frame(kTicksPerFrame);
}

void HeadlessRunner::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

void HeadlessRunner::advance(double seconds) {
    // Rounds to the nearest frame: 0.5 s is 30 frames, and 0.005 s is none.
    frames(static_cast<int>(std::llround(seconds * 60.0)));
}

void HeadlessRunner::queueTouch(TouchPhase phase, Vec2 windowPoint, int id) {
    queue_.push_back({phase, Touch{id, windowPoint}});
}

void HeadlessRunner::tap(Vec2 windowPoint) {
    queueTouch(TouchPhase::Began, windowPoint);
    queueTouch(TouchPhase::Ended, windowPoint);
}

void HeadlessRunner::press(Vec2 windowPoint) {
    queueTouch(TouchPhase::Began, windowPoint);
}
void HeadlessRunner::move(Vec2 windowPoint) {
    queueTouch(TouchPhase::Moved, windowPoint);
}
void HeadlessRunner::release(Vec2 windowPoint) {
    queueTouch(TouchPhase::Ended, windowPoint);
}

}  // namespace eng
