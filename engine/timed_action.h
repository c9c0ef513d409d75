#pragma once

#include "engine/action.h"

namespace eng {

// An action over a fixed number of ticks that maps its progress t (0..1, or beyond for
// overshooting curves) onto the target. The ease wrappers drive it through begin/apply.
class TimedAction : public Action {
  public:
    explicit TimedAction(Ticks length) : length_(length < 0 ? 0 : length) {}

    Ticks duration() const override { return length_; }
    void rewind() override;

    // Records the target's starting state.
    virtual void begin(Node& target) { (void)target; }
    // Shows the change at progress t.
    virtual void apply(Node& target, float t) = 0;

  protected:
    void start(Node& target) override { begin(target); }
    Ticks advance(Node& target, Ticks dt) override;

  private:
    Ticks length_;
    Ticks elapsed_ = 0;
};

// An action that happens at once and takes no time.
class InstantAction : public Action {
  public:
    Ticks duration() const override { return 0; }

  protected:
    virtual void run(Node& target) = 0;
    Ticks advance(Node& target, Ticks dt) override {
        finish();
        run(target);
        return dt;
    }
};

}  // namespace eng
