/*
 * Changes a node's position, scale, rotation or opacity over time, or just lets time pass. The
 * changing actions read their starting value from the node in begin(), and apply() computes the
 * new value from that start and the progress t, never from the previous frame, so rounding does
 * not build up. The factories turn seconds into ticks.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions.h"
#include "engine/node.h"
#include "engine/timed_action.h"

namespace eng {
namespace {

// Not limited to 0..1: a t beyond 1 goes past `to`, which the overshooting curves rely on.
float lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

class MoveTo : public TimedAction {
  public:
    MoveTo(Ticks length, Vec2 to) : TimedAction(length), to_(to) {}
    // Read here and not in the constructor, because earlier steps of a sequence may move the node
    // after this action was built.
    void begin(Node& n) override { from_ = n.position(); }
    void apply(Node& n, float t) override {
        n.setPosition(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t));
    }

  private:
    Vec2 from_, to_;
};

class ScaleTo : public TimedAction {
  public:
    ScaleTo(Ticks length, float sx, float sy) : TimedAction(length), toX_(sx), toY_(sy) {}
    void begin(Node& n) override {
        fromX_ = n.scaleX();
        fromY_ = n.scaleY();
    }
    void apply(Node& n, float t) override {
        n.setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t));
    }

  private:
    float fromX_ = 1, fromY_ = 1, toX_, toY_;
};

class RotateTo : public TimedAction {
  public:
    RotateTo(Ticks length, float to) : TimedAction(length), to_(to) {}
    void begin(Node& n) override {
        from_ = n.rotation();
        // fmod keeps the sign of the difference and leaves it within one turn; the two corrections
        // then bring it to -180..180. From 350 to 10 the difference is -340, which becomes +20. An
        // exact half turn keeps its direction.
        turn_ = std::fmod(to_ - from_, 360.0f);
        if (turn_ > 180.0f) turn_ -= 360.0f;
        if (turn_ < -180.0f) turn_ += 360.0f;
    }
    void apply(Node& n, float t) override {
        // Land on the asked angle itself, not on an equivalent one a turn away.
        n.setRotation(t == 1.0f ? to_ : from_ + turn_ * t);
    }

  private:
    float from_ = 0, to_, turn_ = 0;
};

class RotateBy : public TimedAction {
  public:
    RotateBy(Ticks length, float by) : TimedAction(length), by_(by) {}
    void begin(Node& n) override { from_ = n.rotation(); }
    // The angle is not wrapped, so a turn of 720 really goes round twice.
    void apply(Node& n, float t) override { n.setRotation(from_ + by_ * t); }

  private:
    float from_ = 0, by_;
};

class FadeTo : public TimedAction {
  public:
    FadeTo(Ticks length, float to) : TimedAction(length), to_(to) {}
    void begin(Node& n) override { from_ = n.opacity(); }
    void apply(Node& n, float t) override {
        // Clamped before the cast because an overshooting curve leaves the byte range: a fade from
        // 0 to 255 at t = 1.088 would give 277. Rounding comes first since the cast alone would
        // cut the fraction off.
        const float v = std::clamp(std::round(lerp(from_, to_, t)), 0.0f, 255.0f);
        n.setOpacity(static_cast<std::uint8_t>(v));
    }

  private:
    float from_ = 255, to_;
};

class Delay : public TimedAction {
  public:
    using TimedAction::TimedAction;
    void apply(Node&, float) override {}
};

}  // namespace

ActionPtr moveTo(double seconds, Vec2 target) {
    return std::make_unique<MoveTo>(secondsToTicks(seconds), target);
}
ActionPtr scaleTo(double seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}
ActionPtr scaleTo(double seconds, float scaleX, float scaleY) {
    return std::make_unique<ScaleTo>(secondsToTicks(seconds), scaleX, scaleY);
}
ActionPtr rotateTo(double seconds, float degrees) {
    return std::make_unique<RotateTo>(secondsToTicks(seconds), degrees);
}
ActionPtr rotateBy(double seconds, float degrees) {
    return std::make_unique<RotateBy>(secondsToTicks(seconds), degrees);
}
ActionPtr fadeIn(double seconds) {
    // Starts from the opacity the node has at that moment, so fading in an opaque node changes
    // nothing.
    return std::make_unique<FadeTo>(secondsToTicks(seconds), 255.0f);
}
ActionPtr fadeOut(double seconds) {
    return std::make_unique<FadeTo>(secondsToTicks(seconds), 0.0f);
}
ActionPtr delay(double seconds) {
    return std::make_unique<Delay>(secondsToTicks(seconds));
}

}  // namespace eng
