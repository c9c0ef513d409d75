/*
 * Bends the progress of a timed action along a curve that overshoots its ends. The wrapper takes
 * over the inner action's length and start, and changes only the t it is given.
 */
#include <cassert>
#include <memory>

#include "engine/actions.h"
#include "engine/node.h"
#include "engine/timed_action.h"

namespace eng {

namespace {

constexpr float kOvershoot = 1.70158f;

using Curve = float (*)(float);

// Runs a timed action along a curve of its progress.
class Eased : public TimedAction {
  public:
    // The base is initialised before inner_, so the duration is read while `inner` still owns the
    // action.
    Eased(std::unique_ptr<TimedAction> inner, Curve curve)
        : TimedAction(inner->duration()), inner_(std::move(inner)), curve_(curve) {}
    void begin(Node& n) override { inner_->begin(n); }
    void apply(Node& n, float t) override { inner_->apply(n, curve_(t)); }

  private:
    std::unique_ptr<TimedAction> inner_;
    Curve curve_;
};

ActionPtr ease(ActionPtr inner, Curve curve) {
    auto* timed = dynamic_cast<TimedAction*>(inner.get());
    // Only a single timed change can follow a curve; anything else runs as it is.
    assert(timed && "easing needs a timed action");
    if (!timed) return inner;
    // Released only after the cast succeeded, so ownership passes to the new pointer and the early
    // return still hands back a whole action.
    inner.release();
    return std::make_unique<Eased>(std::unique_ptr<TimedAction>(timed), curve);
}

}  // namespace

float backOut(float t) {
    const float u = t - 1.0f;
    // Gives 0 at t = 0, about 1.088 at 0.5 and 1 at 1.
    return u * u * ((kOvershoot + 1.0f) * u + kOvershoot) + 1.0f;
}

float backInOut(float t) {
    const float s = kOvershoot * 1.525f;
    float u = t * 2.0f;
    if (u < 1.0f) return u * u * ((s + 1.0f) * u - s) / 2.0f;
    // Shifts the second half to run from -1 to 0; both halves give 0.5 at t = 0.5.
    u -= 2.0f;
    return (u * u * ((s + 1.0f) * u + s) + 2.0f) / 2.0f;
}

ActionPtr easeBackOut(ActionPtr inner) {
    return ease(std::move(inner), backOut);
}
ActionPtr easeBackInOut(ActionPtr inner) {
    return ease(std::move(inner), backInOut);
}

}  // namespace eng
