#include "engine/node.h"

#include <algorithm>
#include <cassert>

#include "engine/engine.h"
#include "engine/touch.h"

namespace eng {

Node::Node() = default;
Node::~Node() = default;

Node* Node::addChild(NodePtr child, int z) {
    assert(child && "adding a null child");
    assert(!child->parent_ && "a node can have one parent only");
    assert(child.get() != this);
    Node* raw = child.get();
    raw->parent_ = this;
    raw->z_ = z;
    raw->insertionOrder_ = nextChildOrder_++;
    children_.push_back(std::move(child));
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
    parent_ = nullptr;
    self->onParentChanged();
}

void Node::removeAllChildren() {
    std::vector<NodePtr> gone = std::move(children_);
    children_.clear();
    for (const NodePtr& c : gone) {
        c->parent_ = nullptr;
        c->onParentChanged();
    }
}

std::vector<Node*> Node::childrenInDrawOrder() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (const NodePtr& c : children_) out.push_back(c.get());
    std::sort(out.begin(), out.end(), [](const Node* l, const Node* r) {
        if (l->z_ != r->z_) return l->z_ < r->z_;
        return l->insertionOrder_ < r->insertionOrder_;
    });
    return out;
}

Node* Node::findByName(const std::string& name) const {
    for (const NodePtr& c : children_) {
        if (c->name_ == name) return c.get();
        if (Node* found = c->findByName(name)) return found;
    }
    return nullptr;
}

void Node::setZ(int z) {
    z_ = z;
}

Affine Node::nodeToParent() const {
    const Size size = contentSize();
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
    // An action may start, stop or finish actions of this node while it steps, so entries are
    // only emptied here and the list is compacted afterwards; new actions wait for the next frame.
    const bool outer = !steppingActions_;
    steppingActions_ = true;
    const std::size_t count = actions_.size();
    for (std::size_t i = 0; i < count && i < actions_.size(); ++i) {
        Action* a = actions_[i].get();
        if (!a) continue;
        a->step(*this, dt);
        if (a->done() && i < actions_.size() && actions_[i].get() == a) {
            retiredActions_.push_back(std::move(actions_[i]));
        }
    }
    if (!outer) return;
    steppingActions_ = false;
    std::erase(actions_, nullptr);
    retiredActions_.clear();
}

void Node::addTimer(const std::string& key, TimerFn fn, Ticks delay, Ticks interval, bool repeat) {
    if (timers_.contains(key)) return;
    Timer t;
    t.fn = std::move(fn);
    t.interval = interval;
    t.remaining = delay;
    t.repeat = repeat;
    timers_.emplace(key, std::move(t));
}

void Node::scheduleOnce(const std::string& key, TimerFn fn, double delaySeconds) {
    addTimer(key, std::move(fn), secondsToTicks(delaySeconds), 0, false);
}

void Node::schedule(const std::string& key, TimerFn fn, double intervalSeconds) {
    const Ticks interval = secondsToTicks(intervalSeconds);
    addTimer(key, std::move(fn), interval, interval, true);
}

void Node::unschedule(const std::string& key) {
    timers_.erase(key);
}

void Node::unscheduleAll() {
    timers_.clear();
}

bool Node::isScheduled(const std::string& key) const {
    return timers_.contains(key);
}

void Node::stepTimers(Ticks dt) {
    // A call may add or remove timers (its own included), so walk a snapshot of the keys and
    // look each one up again; timers added during the walk start counting next frame.
    std::vector<std::string> keys;
    keys.reserve(timers_.size());
    for (const auto& [key, timer] : timers_) keys.push_back(key);
    for (const std::string& key : keys) {
        auto it = timers_.find(key);
        if (it == timers_.end()) continue;
        Timer& t = it->second;
        t.remaining -= dt;
        t.sinceLast += dt;
        if (t.remaining > 0) continue;
        const auto elapsed = static_cast<float>(ticksToSeconds(t.sinceLast));
        TimerFn fn = t.fn;
        if (t.repeat) {
            t.remaining = t.interval > 0 ? t.remaining + t.interval : 0;
            t.sinceLast = 0;
        } else {
            timers_.erase(it);
        }
        fn(elapsed);
    }
}

void Node::setTouchListener(std::shared_ptr<TouchListener> listener) {
    touchListener_ = std::move(listener);
}

bool Node::isRunning() const {
    if (!Engine::exists()) return false;
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    return root == Engine::current().stage().runningScene();
}

}  // namespace eng
