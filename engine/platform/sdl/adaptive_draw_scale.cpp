/*
 * Turns the time between host frames into a draw scale for the renderer, by way of the budget.
 */
#include "engine/platform/sdl/adaptive_draw_scale.h"

#include <algorithm>

#include "engine/platform/sdl/sdl_renderer.h"

namespace eng {

void AdaptiveDrawScale::hostFrame(SdlRenderer& renderer, double nowMs, float pixelsPerPoint) {
    if (!budget_ || pixelsPerPoint != pixelsPerPoint_) {
        pixelsPerPoint_ = pixelsPerPoint;
        // At 2 pixels per point this is 0.5; a ratio below 1 counts as 1, so it never passes 1.
        budget_.emplace(1.0f / std::max(1.0f, pixelsPerPoint));
        lastMs_.reset();
    }
    const float scale = lastMs_ ? budget_->frameTook(nowMs - *lastMs_) : budget_->scale();
    renderer.setDrawScale(scale);
    lastMs_ = nowMs;
}

void AdaptiveDrawScale::restart() {
    lastMs_.reset();
    if (budget_) budget_->pause();
}

}  // namespace eng
