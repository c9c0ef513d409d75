#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/ticks.h"

namespace eng {

class Node;
class TouchListener;
using NodePtr = std::shared_ptr<Node>;

// A scheduled call receives the elapsed seconds since it was scheduled or last fired.
using TimerFn = std::function<void(float)>;

// Scene graph node. The parent owns its children; everyone else holds plain pointers, which
// stay valid until the node leaves the tree and its last owner lets go.
//
// Coordinates: y points up. A node's content rectangle is (0, 0, contentSize); its position
// is where its anchor point (fractions of the content size, default the centre) lands in the
// parent's content space. Positive rotation turns clockwise.
class Node : public std::enable_shared_from_this<Node> {
  public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- hierarchy -------------------------------------------------------------------------
    // Adds `child` at local z-order `z`; children with equal z are drawn in insertion order.
    Node* addChild(NodePtr child, int z = 0);
    template <class T>
    T* add(std::shared_ptr<T> child, int z = 0) {
        T* raw = child.get();
        addChild(std::move(child), z);
        return raw;
    }
    // Safe to call from the node's own action or timer: the node lives until that call returns.
    void removeFromParent();
    void removeAllChildren();
    Node* parent() const { return parent_; }
    const std::vector<NodePtr>& children() const { return children_; }
    // Children sorted by z, ties in insertion order. Kept between calls until the children or
    // their z change.
    const std::vector<Node*>& childrenInDrawOrder() const;
    // Depth-first search of the subtree below this node (not the node itself).
    Node* findByName(const std::string& name) const;

    // --- properties ------------------------------------------------------------------------
    Vec2 position() const { return position_; }
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 a) { anchor_ = a; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // The uniform scale; meaningful when both axes agree (returns scaleX).
    float scale() const { return scaleX_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    std::uint8_t opacity() const { return opacity_; }
    void setOpacity(std::uint8_t o) { opacity_ = o; }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    // Mirrors the drawn content left to right; does not change the box or child positions.
    bool flipX() const { return flipX_; }
    void setFlipX(bool f) { flipX_ = f; }
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    int z() const { return z_; }
    void setZ(int z);
    virtual Size contentSize() const { return contentSize_; }
    void setContentSize(Size s) { contentSize_ = s; }

    // --- geometry --------------------------------------------------------------------------
    Affine nodeToParent() const;
    Affine nodeToWorld() const;
    // The content rectangle under nodeToParent(), in the parent's coordinates. Hidden nodes
    // have one too.
    Rect boundingBox() const;
    Vec2 toNodeSpace(Vec2 world) const;
    Vec2 toWorldSpace(Vec2 local) const;

    // --- actions ---------------------------------------------------------------------------
    // The action starts from the node's state at its first step, not from now.
    Action* runAction(ActionPtr action);
    void stopAllActions();
    void stopAction(Action* action);
    std::size_t runningActionCount() const;

    // --- timers ----------------------------------------------------------------------------
    // One call after `delaySeconds`. While a call under `key` is pending, scheduling the same
    // key again keeps that one call at its first due time.
    void scheduleOnce(const std::string& key, TimerFn fn, double delaySeconds);
    // A call every `intervalSeconds` until unscheduled; same rule for a pending key.
    void schedule(const std::string& key, TimerFn fn, double intervalSeconds);
    void unschedule(const std::string& key);
    void unscheduleAll();
    bool isScheduled(const std::string& key) const;

    // --- touch -----------------------------------------------------------------------------
    void setTouchListener(std::shared_ptr<TouchListener> listener);
    TouchListener* touchListener() const { return touchListener_.get(); }

    // True while the node is part of the scene the stage is running.
    bool isRunning() const { return running_; }
    // Changes whenever a node anywhere joins or leaves a tree, so a list of nodes walked every
    // frame is rebuilt only when the trees changed.
    static std::uint64_t treeRevision();

    // --- description (dumps, traces, drawing) ---------------------------------------------
    virtual const char* kindName() const { return "node"; }
    // What a renderer draws for the node besides its children, so it needs no type tests.
    enum class Content { None, Picture, Text, Particles, Canvas, Ripples };
    virtual Content content() const { return Content::None; }
    // The picture file of a sprite, the text of a label; empty otherwise.
    virtual std::string imageName() const { return {}; }

    // --- frame stepping (called by the stage) --------------------------------------------
    void stepTimers(Ticks dt);
    void stepActions(Ticks dt);
    // Per-frame work of a node kind (particles, effects); runs after its actions.
    virtual void update(Ticks dt) { (void)dt; }

  protected:
    // Called when the node joins or leaves a tree.
    virtual void onParentChanged() {}

  private:
    friend class Stage;
    // Marks this node and everything below it as in or out of the running scene.
    void setRunning(bool running);

    struct Timer {
        TimerFn fn;
        Ticks interval = 0;
        Ticks remaining = 0;
        Ticks sinceLast = 0;
        bool repeat = false;
        // While the timers step, a removed timer is only marked, and one added under a key the
        // step did not start with waits for the next frame.
        bool removed = false;
        bool addedDuringStep = false;
        unsigned generation = 0;  // bumped when a removed timer's key is scheduled again
    };
    void addTimer(const std::string& key, TimerFn fn, Ticks delay, Ticks interval, bool repeat);
    void sweepTimers();

    Node* parent_ = nullptr;
    std::vector<NodePtr> children_;
    std::uint64_t insertionOrder_ = 0;
    std::uint64_t nextChildOrder_ = 0;
    Vec2 position_;
    Vec2 anchor_{0.5f, 0.5f};
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    std::uint8_t opacity_ = 255;
    Color color_ = kWhite;
    bool visible_ = true;
    bool flipX_ = false;
    int tag_ = -1;
    std::string name_;
    int z_ = 0;
    Size contentSize_;
    std::vector<ActionPtr> actions_;
    // Actions stopped or finished while this node's actions step; freed once the step is over.
    std::vector<ActionPtr> retiredActions_;
    bool steppingActions_ = false;
    std::map<std::string, Timer> timers_;
    bool steppingTimers_ = false;
    std::shared_ptr<TouchListener> touchListener_;
    bool running_ = false;
    mutable std::vector<Node*> drawOrder_;
    mutable bool drawOrderStale_ = true;
};

}  // namespace eng
