/*
 * Holds the actions that do their work in a single run() and take no length: switching visibility,
 * calling a function and detaching the node. The factories at the end hand them out as plain
 * ActionPtr, so they fit between timed steps of a sequence.
 */
#include "engine/actions.h"
#include "engine/node.h"
#include "engine/timed_action.h"

namespace eng {
namespace {

class SetVisible : public InstantAction {
  public:
    explicit SetVisible(bool on) : on_(on) {}

  protected:
    void run(Node& n) override { n.setVisible(on_); }

  private:
    bool on_;
};

class Call : public InstantAction {
  public:
    explicit Call(std::function<void()> fn) : fn_(std::move(fn)) {}

  protected:
    void run(Node&) override {
        // Calling an empty std::function would throw, so an empty one does nothing.
        if (fn_) fn_();
    }

  private:
    std::function<void()> fn_;
};

class RemoveSelf : public InstantAction {
  protected:
    void run(Node& n) override { n.removeFromParent(); }
};

}  // namespace

ActionPtr show() {
    return std::make_unique<SetVisible>(true);
}
ActionPtr hide() {
    return std::make_unique<SetVisible>(false);
}
ActionPtr call(std::function<void()> fn) {
    return std::make_unique<Call>(std::move(fn));
}
ActionPtr removeSelf() {
    return std::make_unique<RemoveSelf>();
}

}  // namespace eng
