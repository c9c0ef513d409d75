/*
 * Keeps the scene tree, derives coordinates from it, and steps each node's actions and timers.
 * Joining or leaving a tree updates the parent link, the running flag below the node and a global
 * revision, then calls onParentChanged(). Draw order is sorted lazily from a stale mark. Actions
 * and timers may change their own lists while being stepped, so removal then only empties or marks
 * an entry, and the step cleans up at its end.
 */
#include "engine/node.h"

#include <algorithm>
#include <cassert>

namespace eng {
namespace {

// One counter for all trees; setZ() leaves it alone, so a list cached against it does not notice a
// change of z.
std::uint64_t g_treeRevision = 0;

}  // namespace

Node::Node() = default;
Node::~Node() = default;

Node* Node::addChild(NodePtr child, int z) {
    assert(child && "adding a null child");
    assert(!child->parent_ && "a node can have one parent only");
    assert(child.get() != this);
    Node* raw = child.get();
    raw->parent_ = this;
    raw->z_ = z;
    // The counter never goes back on removal, so a late child sorts after older ones of equal z.
    raw->insertionOrder_ = nextChildOrder_++;
    children_.push_back(std::move(child));
    drawOrderStale_ = true;
    ++g_treeRevision;
    // The flag spreads through the subtree before the hook, so onParentChanged() sees both the new
    // parent and the final running state.
    if (running_) raw->setRunning(true);
    raw->onParentChanged();
    return raw;
}

void Node::removeFromParent() {
    Node* p = parent_;
    if (!p) return;
    auto it = std::find_if(p->children_.begin(), p->children_.end(),
                           [this](const NodePtr& c) { return c.get() == this; });
    assert(it != p->children_.end());
    // Keep this node alive while it tidies up, even if the parent held the last reference.
    NodePtr self = std::move(*it);
    p->children_.erase(it);
    p->drawOrderStale_ = true;
    ++g_treeRevision;
    parent_ = nullptr;
    if (running_) setRunning(false);
    self->onParentChanged();
}

void Node::removeAllChildren() {
    // The children move to a local list first, so a hook that adds children to this node does not
    // disturb the loop; the list also keeps them alive until it ends.
    std::vector<NodePtr> gone = std::move(children_);
    children_.clear();
    drawOrderStale_ = true;
    ++g_treeRevision;
    for (const NodePtr& c : gone) {
        c->parent_ = nullptr;
        if (c->running_) c->setRunning(false);
        c->onParentChanged();
    }
}

const std::vector<Node*>& Node::childrenInDrawOrder() const {
    if (!drawOrderStale_) return drawOrder_;
    drawOrder_.clear();
    for (const NodePtr& c : children_) drawOrder_.push_back(c.get());
    // Insertion orders are unique within a parent, so the unstable std::sort still gives one fixed
    // result.
    std::sort(drawOrder_.begin(), drawOrder_.end(), [](const Node* l, const Node* r) {
        if (l->z_ != r->z_) return l->z_ < r->z_;
        return l->insertionOrder_ < r->insertionOrder_;
    });
    drawOrderStale_ = false;
    return drawOrder_;
}

void Node::setRunning(bool running) {
    running_ = running;
    for (const NodePtr& c : children_) c->setRunning(running);
}

std::uint64_t Node::treeRevision() {
    return g_treeRevision;
}

// Each child's subtree is searched before its next sibling, so a deep match under the first child
// wins over a direct second child.
Node* Node::findByName(const std::string& name) const {
    for (const NodePtr& c : children_) {
        if (c->name_ == name) return c.get();
        if (Node* found = c->findByName(name)) return found;
    }
    return nullptr;
}

void Node::setZ(int z) {
    if (z == z_) return;
    z_ = z;
    if (parent_) parent_->drawOrderStale_ = true;
}

Affine Node::nodeToParent() const {
    const Size size = contentSize();
    // The anchor moves to the origin first, so scale and rotation work about it. With size 100x50,
    // a centre anchor, scale 2, no rotation and position (300, 200), the corner (0, 0) goes to
    // (-50, -25), (-100, -50), then (200, 150).
    return Affine::translation(-anchor_.x * size.width, -anchor_.y * size.height)
        .then(Affine::scaling(scaleX_, scaleY_))
        .then(Affine::rotationClockwise(rotation_))
        .then(Affine::translation(position_.x, position_.y));
}

Affine Node::nodeToWorld() const {
    Affine m = nodeToParent();
    for (const Node* p = parent_; p; p = p->parent_) m = m.then(p->nodeToParent());
    return m;
}

Rect Node::boundingBox() const {
    const Size size = contentSize();
    return nodeToParent().applyToRect({{0, 0}, size});
}

Vec2 Node::toNodeSpace(Vec2 world) const {
    return nodeToWorld().inverse().apply(world);
}

Vec2 Node::toWorldSpace(Vec2 local) const {
    return nodeToWorld().apply(local);
}

Action* Node::runAction(ActionPtr action) {
    assert(action && "running a null action");
    Action* raw = action.get();
    actions_.push_back(std::move(action));
    return raw;
}

void Node::stopAllActions() {
    for (ActionPtr& a : actions_) {
        if (!a) continue;
        a->cancel();
        // Retiring instead of freeing keeps an action alive when it stops itself from inside its
        // own step.
        retiredActions_.push_back(std::move(a));
    }
    if (!steppingActions_) {
        actions_.clear();
        retiredActions_.clear();
    }
}

void Node::stopAction(Action* action) {
    for (ActionPtr& a : actions_) {
        if (a && a.get() == action) {
            a->cancel();
            retiredActions_.push_back(std::move(a));
        }
    }
    if (!steppingActions_) {
        std::erase(actions_, nullptr);
        retiredActions_.clear();
    }
}

std::size_t Node::runningActionCount() const {
    return static_cast<std::size_t>(std::count_if(
        actions_.begin(), actions_.end(), [](const ActionPtr& a) { return a && !a->done(); }));
}

void Node::stepActions(Ticks dt) {
    if (actions_.empty()) return;
    // An action may start, stop or finish actions of this node while it steps, so entries are
    // only emptied here and the list is compacted afterwards; new actions wait for the next frame.
    const bool outer = !steppingActions_;
    steppingActions_ = true;
    // The count is fixed up front: with two actions, a third one appended during the step sits at
    // index 2 and is not reached.
    const std::size_t count = actions_.size();
    for (std::size_t i = 0; i < count && i < actions_.size(); ++i) {
        Action* a = actions_[i].get();
        if (!a) continue;
        a->step(*this, dt);
        // The slot is compared again because the step may have stopped this action, which already
        // moved it to the retired list.
        if (a->done() && i < actions_.size() && actions_[i].get() == a) {
            retiredActions_.push_back(std::move(actions_[i]));
        }
    }
    // A nested call leaves the cleanup to the outermost one, which is still indexing the list.
    if (!outer) return;
    steppingActions_ = false;
    // An entry is only ever emptied by retiring its action.
    if (retiredActions_.empty()) return;
    std::erase(actions_, nullptr);
    retiredActions_.clear();
}

void Node::addTimer(const std::string& key, TimerFn fn, Ticks delay, Ticks interval, bool repeat) {
    Timer t;
    t.fn = std::move(fn);
    t.interval = interval;
    t.remaining = delay;
    t.repeat = repeat;
    auto it = timers_.find(key);
    if (it == timers_.end()) {
        // The map is walked in key order, so a key added while "b" runs would be reached if it
        // were "c" but not if it were "a"; the mark makes both wait.
        t.addedDuringStep = steppingTimers_;
        timers_.emplace(key, std::move(t));
        return;
    }
    // A pending timer wins: the new function and delay are dropped.
    if (!it->second.removed) return;
    // A key removed during this step comes back in its old place: the step reaches it when
    // its turn is still to come, as it would have looked the key up again.
    t.addedDuringStep = it->second.addedDuringStep;
    // The new generation tells stepTimers() not to put the old function back over this one.
    t.generation = it->second.generation + 1;
    it->second = std::move(t);
}

void Node::scheduleOnce(const std::string& key, TimerFn fn, double delaySeconds) {
    addTimer(key, std::move(fn), secondsToTicks(delaySeconds), 0, false);
}

void Node::schedule(const std::string& key, TimerFn fn, double intervalSeconds) {
    const Ticks interval = secondsToTicks(intervalSeconds);
    addTimer(key, std::move(fn), interval, interval, true);
}

void Node::unschedule(const std::string& key) {
    auto it = timers_.find(key);
    if (it == timers_.end()) return;
    if (steppingTimers_) {
        it->second.removed = true;
    } else {
        timers_.erase(it);
    }
}

void Node::unscheduleAll() {
    if (!steppingTimers_) {
        timers_.clear();
        return;
    }
    for (auto& [key, timer] : timers_) timer.removed = true;
}

bool Node::isScheduled(const std::string& key) const {
    auto it = timers_.find(key);
    return it != timers_.end() && !it->second.removed;
}

void Node::stepTimers(Ticks dt) {
    if (timers_.empty()) return;
    // A call may add or remove timers (its own included). Entries are never erased while the
    // step walks them, so the walk goes on from where it was; each call is moved out of its
    // timer while it runs, so a call that replaces its own timer does not destroy itself.
    steppingTimers_ = true;
    for (auto& [key, t] : timers_) {
        if (t.removed || t.addedDuringStep) continue;
        t.remaining -= dt;
        t.sinceLast += dt;
        if (t.remaining > 0) continue;
        const auto elapsed = static_cast<float>(ticksToSeconds(t.sinceLast));
        const unsigned generation = t.generation;
        // The generation was read first, so a replacement made by the call can be told apart
        // afterwards.
        TimerFn fn = std::move(t.fn);
        if (t.repeat) {
            // Lateness carries over: with interval 10 and steps of 4, the first call comes at 12
            // with -2 remaining, which becomes 8, so the next comes at 20. A timer fires at most
            // once per step, and interval 0 fires on each.
            t.remaining = t.interval > 0 ? t.remaining + t.interval : 0;
            t.sinceLast = 0;
        } else {
            // Marked before the call, so the call can schedule its own key again.
            t.removed = true;
        }
        fn(elapsed);
        if (t.repeat && !t.removed && t.generation == generation) t.fn = std::move(fn);
    }
    steppingTimers_ = false;
    sweepTimers();
}

void Node::sweepTimers() {
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->second.removed) {
            it = timers_.erase(it);
        } else {
            // Timers added during this step start counting from the next one.
            it->second.addedDuringStep = false;
            ++it;
        }
    }
}

void Node::setTouchListener(std::shared_ptr<TouchListener> listener) {
    touchListener_ = std::move(listener);
}

}  // namespace eng
