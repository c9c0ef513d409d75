/*
 * Builds actions out of other actions: one after another, all at once, or one body over and over.
 * Each composite owns its children and drives them through step(), using the ticks a finished
 * child hands back to work out what is left. A child's step may cancel the composite running it,
 * so done() is asked again after each one. Rewinding reaches down into the children, which lets
 * composites nest inside a repeat.
 */
#include <algorithm>
#include <cassert>

#include "engine/actions.h"
#include "engine/node.h"

namespace eng {
namespace {

Ticks sumOf(const std::vector<ActionPtr>& steps) {
    Ticks total = 0;
    for (const ActionPtr& s : steps) {
        // kForever is -1, so adding it in would shorten the sum instead of making it endless.
        if (s->duration() == Action::kForever) return Action::kForever;
        total += s->duration();
    }
    return total;
}

Ticks longestOf(const std::vector<ActionPtr>& parts) {
    Ticks longest = 0;
    for (const ActionPtr& p : parts) {
        if (p->duration() == Action::kForever) return Action::kForever;
        longest = std::max(longest, p->duration());
    }
    return longest;
}

// Each step gets the time the one before left over, so the steps add up exactly.
class Sequence : public Action {
  public:
    explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {}
    Ticks duration() const override { return sumOf(steps_); }
    void rewind() override {
        Action::rewind();
        for (ActionPtr& s : steps_) s->rewind();
        index_ = 0;
    }

  protected:
    Ticks advance(Node& target, Ticks dt) override {
        while (index_ < steps_.size()) {
            // With steps of 10 and 20 ticks and a dt of 15, the first returns 5, and the second
            // starts in the same call with those 5.
            const Ticks left = steps_[index_]->step(target, dt);
            if (done()) return 0;  // cancelled by one of its own steps
            if (!steps_[index_]->done()) return 0;
            dt = left;
            ++index_;
        }
        // An empty list comes straight here and hands back its whole dt.
        finish();
        return dt;
    }

  private:
    std::vector<ActionPtr> steps_;
    std::size_t index_ = 0;
};

class Spawn : public Action {
  public:
    explicit Spawn(std::vector<ActionPtr> parts) : parts_(std::move(parts)) {}
    Ticks duration() const override { return longestOf(parts_); }
    void rewind() override {
        Action::rewind();
        for (ActionPtr& p : parts_) p->rewind();
    }

  protected:
    Ticks advance(Node& target, Ticks dt) override {
        Ticks unused = dt;
        bool allDone = true;
        for (ActionPtr& p : parts_) {
            if (p->done()) continue;
            const Ticks left = p->step(target, dt);
            if (done()) return 0;
            if (p->done()) {
                // The smallest remainder belongs to the part that ran longest: parts of 10 and 30
                // ticks given 40 leave 30 and 10, so 10 is unused.
                unused = std::min(unused, left);
            } else {
                unused = 0;
                allDone = false;
            }
        }
        if (!allDone) return 0;
        finish();
        return unused;
    }

  private:
    std::vector<ActionPtr> parts_;
};

// times < 0 repeats for ever.
class Repeat : public Action {
  public:
    Repeat(ActionPtr body, int times) : body_(std::move(body)), times_(times) {}
    Ticks duration() const override {
        if (times_ < 0 || body_->duration() == kForever) return kForever;
        return body_->duration() * times_;
    }
    void rewind() override {
        Action::rewind();
        body_->rewind();
        rounds_ = 0;
        bodyStarted_ = false;
    }

  protected:
    Ticks advance(Node& target, Ticks dt) override {
        // The loop below runs the body before it counts a round, so zero rounds must be settled
        // first.
        if (times_ == 0) {
            finish();
            return dt;
        }
        for (;;) {
            const Ticks before = dt;
            // True only for a round that begins in this pass; one resumed from an earlier call may
            // end without using time and proves nothing about the body's length.
            const bool fresh = !bodyStarted_;
            bodyStarted_ = true;
            dt = body_->step(target, dt);
            if (done()) return 0;
            if (!body_->done()) return 0;
            ++rounds_;
            bodyStarted_ = false;
            // Rewound before the count is tested, so the body is ready for another round or left
            // unstarted after the last.
            body_->rewind();
            if (times_ > 0 && rounds_ >= times_) {
                finish();
                return dt;
            }
            // A counted repeat needs no such guard, since rounds_ ends it even when the body takes
            // no time.
            if (times_ < 0 && fresh && dt == before) {
                // A body that takes no time would spin here for ever; give up the frame.
                assert(!"repeatForever of an action that takes no time");
                return 0;
            }
        }
    }

  private:
    ActionPtr body_;
    int times_;
    int rounds_ = 0;
    bool bodyStarted_ = false;
};

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}
ActionPtr spawn(std::vector<ActionPtr> parts) {
    return std::make_unique<Spawn>(std::move(parts));
}
ActionPtr repeatForever(ActionPtr body) {
    return std::make_unique<Repeat>(std::move(body), -1);
}
ActionPtr repeat(ActionPtr body, int times) {
    return std::make_unique<Repeat>(std::move(body), times);
}

}  // namespace eng
