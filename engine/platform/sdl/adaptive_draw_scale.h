#pragma once

#include <optional>

#include "engine/draw_scale_budget.h"

namespace eng {

class SdlRenderer;

// Keeps a live window's frames on time: each host frame says when it came, the budget
// (DrawScaleBudget) weighs the time since the last one, and the renderer draws the next frame
// at the scale it gives, never below one pixel per point. Headless and scripted runs have no
// such loop, so their frames are drawn at the window's full size.
class AdaptiveDrawScale {
  public:
    // A host frame came at `nowMs`; the window has `pixelsPerPoint` pixels to a point each way
    // (a browser's device pixel ratio). Any other number of pixels per point starts afresh.
    void hostFrame(SdlRenderer& renderer, double nowMs, float pixelsPerPoint);
    // The time since the last host frame was no frame: the game was away, or ran unpaced.
    void restart();

  private:
    std::optional<DrawScaleBudget> budget_;
    float pixelsPerPoint_ = 0;
    std::optional<double> lastMs_;
};

}  // namespace eng
