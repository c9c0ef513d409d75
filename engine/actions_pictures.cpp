/*
 * Drives the effects that need a particular kind of node: picture sequences on a Sprite and
 * ripples on a GridContainer. Both check the node's type in apply() and leave any other node
 * unchanged, while their time still runs.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions.h"
#include "engine/grid_container.h"
#include "engine/sprite.h"
#include "engine/timed_action.h"

namespace eng {
namespace {

class Animate : public TimedAction {
  public:
    Animate(std::vector<std::string> frames, Ticks perFrame, int loops)
        : TimedAction(perFrame * static_cast<Ticks>(frames.size()) * loops),
          frames_(std::move(frames)),
          loops_(loops) {}
    // Forgets the last picture, so a repeated run sets its first frame again even if the same
    // index was shown last.
    void begin(Node&) override { shown_ = -1; }
    void apply(Node& n, float t) override {
        auto* sprite = dynamic_cast<Sprite*>(&n);
        if (!sprite || frames_.empty()) return;
        const int total = static_cast<int>(frames_.size()) * loops_;
        // Three frames in two loops make 6 steps: t = 0.5 gives step 3, frame 0 again. At t = 1
        // the floor is 6, and the clamp to 5 keeps the last frame.
        const int step =
            std::clamp(static_cast<int>(std::floor(t * static_cast<float>(total))), 0, total - 1);
        const int frame = step % static_cast<int>(frames_.size());
        // Sets the image only when the frame changes, not on every tick update.
        if (frame == shown_) return;
        shown_ = frame;
        sprite->setImage(frames_[static_cast<std::size_t>(frame)]);
    }

  private:
    std::vector<std::string> frames_;
    int loops_;
    int shown_ = -1;
};

class WavesEffect : public TimedAction {
  public:
    WavesEffect(Ticks length, GridContainer::Waves look) : TimedAction(length), look_(look) {}
    void apply(Node& n, float t) override {
        auto* grid = dynamic_cast<GridContainer*>(&n);
        if (!grid) return;
        GridContainer::Waves state = look_;
        state.progress = std::clamp(t, 0.0f, 1.0f);
        // Reaching the end switches the effect off, so the grid is not left marked as waving.
        state.active = t < 1.0f;
        grid->setWavesState(state);
    }

  private:
    GridContainer::Waves look_;
};

}  // namespace

ActionPtr animate(std::vector<std::string> frames, double secondsPerFrame, int loops) {
    return std::make_unique<Animate>(std::move(frames), secondsToTicks(secondsPerFrame),
                                     std::max(loops, 1));
}

ActionPtr waves(double seconds, int gridX, int gridY, int waves, float amplitude, float unit) {
    GridContainer::Waves look;
    look.active = true;
    look.gridX = std::max(gridX, 1);
    look.gridY = std::max(gridY, 1);
    look.waves = waves;
    look.amplitude = amplitude;
    look.unit = unit > 0 ? unit : 1.0f;
    return std::make_unique<WavesEffect>(secondsToTicks(seconds), look);
}

}  // namespace eng
