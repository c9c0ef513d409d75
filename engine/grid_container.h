#pragma once

#include <memory>

#include "engine/node.h"

namespace eng {

// A container whose children are drawn through a rippling grid while a waves() action runs
// on it. The action writes the effect's state here; the renderer reads it.
class GridContainer : public Node {
  public:
    static std::shared_ptr<GridContainer> create();

    struct Waves {
        bool active = false;
        int gridX = 1, gridY = 1;
        int waves = 0;
        float amplitude = 0.0f;
        float unit = 1.0f;      // pixels per unit of the amplitude and of the ripples' spacing
        float progress = 0.0f;  // 0..1 through the current run
    };
    const Waves& wavesState() const { return waves_; }
    void setWavesState(const Waves& w) { waves_ = w; }

    const char* kindName() const override { return "grid"; }
    Content content() const override { return Content::Ripples; }

  private:
    Waves waves_;
};

}  // namespace eng
