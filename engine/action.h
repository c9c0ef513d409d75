#pragma once

#include <memory>

#include "engine/ticks.h"

namespace eng {

class Node;

// A timed change of a node. step() consumes time and hands back what it did not use, so that
// a sequence loses nothing at a boundary and zero-length steps cost no frame.
class Action {
  public:
    virtual ~Action() = default;

    // Advances by up to `dt` ticks. The first step starts the action from the target's state
    // at that moment. Returns the unused ticks: 0 while the action runs on, dt - used once it
    // has finished.
    Ticks step(Node& target, Ticks dt);
    bool done() const { return done_; }
    // Ends the action where it stands; a running sequence or repeat stops stepping it.
    void cancel() { done_ = true; }
    // Puts the action back to its unstarted state (used by the repeats).
    virtual void rewind();
    // The action's own length; 0 for instant ones, kForever for endless ones.
    virtual Ticks duration() const = 0;

    static constexpr Ticks kForever = -1;

  protected:
    virtual void start(Node& target) { (void)target; }
    // Advances a started action; sets finished() when done. Returns the unused ticks.
    virtual Ticks advance(Node& target, Ticks dt) = 0;
    void finish() { done_ = true; }

  private:
    bool started_ = false;
    bool done_ = false;
};

using ActionPtr = std::unique_ptr<Action>;

}  // namespace eng
