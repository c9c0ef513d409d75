#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"

namespace eng {

// The timed actions a node can run. Durations are in seconds and become whole ticks.
ActionPtr moveTo(double seconds, Vec2 target);
ActionPtr scaleTo(double seconds, float scale);
ActionPtr scaleTo(double seconds, float scaleX, float scaleY);
// Turns the shortest way round to `degrees`.
ActionPtr rotateTo(double seconds, float degrees);
ActionPtr rotateBy(double seconds, float degrees);
ActionPtr fadeIn(double seconds);
ActionPtr fadeOut(double seconds);
ActionPtr delay(double seconds);
ActionPtr show();
ActionPtr hide();
ActionPtr call(std::function<void()> fn);
ActionPtr removeSelf();
// Shows the pictures in turn, `secondsPerFrame` each, `loops` times (then keeps the last).
ActionPtr animate(std::vector<std::string> frames, double secondsPerFrame, int loops = 1);
// The rippling effect of a grid container (see GridContainer): the container's children wave
// for `seconds`; `gridX` x `gridY` tiles, `waves` crests. Its lengths, `amplitude` and the
// spacing of the ripples, are in units of `unit` pixels, so the same effect in a window `unit`
// times as large looks the same.
ActionPtr waves(double seconds, int gridX, int gridY, int waves, float amplitude,
                float unit = 1.0f);

ActionPtr sequence(std::vector<ActionPtr> steps);
// Runs all at once; lasts as long as the longest.
ActionPtr spawn(std::vector<ActionPtr> parts);
ActionPtr repeatForever(ActionPtr body);
ActionPtr repeat(ActionPtr body, int times);
// The standard "back" curves (overshoot 1.70158) over a timed action.
ActionPtr easeBackOut(ActionPtr inner);
ActionPtr easeBackInOut(ActionPtr inner);

// Variadic forms: sequence(delay(1), show(), call(...)).
template <class... A>
ActionPtr sequence(ActionPtr first, A&&... rest) {
    std::vector<ActionPtr> v;
    v.push_back(std::move(first));
    (v.push_back(std::forward<A>(rest)), ...);
    return sequence(std::move(v));
}
template <class... A>
ActionPtr spawn(ActionPtr first, A&&... rest) {
    std::vector<ActionPtr> v;
    v.push_back(std::move(first));
    (v.push_back(std::forward<A>(rest)), ...);
    return spawn(std::move(v));
}

// The back curves themselves, for tests and custom effects.
float backOut(float t);
float backInOut(float t);

}  // namespace eng
