#pragma once

#include <vector>

#include "engine/stage.h"
#include "engine/touch.h"

namespace eng {

// Drives the engine by fixed 1/60 s frames with injected input: for tests and scripted play.
class HeadlessRunner {
  public:
    explicit HeadlessRunner(Stage& stage) : stage_(stage) {}

    // One frame: the queued touches are delivered first, in order, then the frame runs.
    void frame();
    void frames(int count);
    // Advances whole frames until `seconds` more simulated seconds have passed.
    void advance(double seconds);

    void queueTouch(TouchPhase phase, Vec2 windowPoint, int id = 0);
    void tap(Vec2 windowPoint);  // began and ended in the next frame
    void press(Vec2 windowPoint);
    void move(Vec2 windowPoint);
    void release(Vec2 windowPoint);

  private:
    struct Queued {
        TouchPhase phase;
        Touch touch;
    };
    Stage& stage_;
    std::vector<Queued> queue_;
};

}  // namespace eng
