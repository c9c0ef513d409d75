#include "engine/stage.h"

#include <algorithm>

#include "engine/picture_feed.h"
#include "engine/trace.h"

namespace eng {
namespace {

void collectPreOrder(const NodePtr& node, std::vector<NodePtr>& out) {
    out.push_back(node);
    for (const NodePtr& c : node->children()) collectPreOrder(c, out);
}

// The order nodes are drawn in: children below zero, the node, then the rest.
void collectDrawOrder(Node& node, std::vector<NodePtr>& out) {
    const std::vector<Node*>& kids = node.childrenInDrawOrder();
    std::size_t i = 0;
    for (; i < kids.size() && kids[i]->z() < 0; ++i) collectDrawOrder(*kids[i], out);
    out.push_back(node.shared_from_this());
    for (; i < kids.size(); ++i) collectDrawOrder(*kids[i], out);
}

}  // namespace

void Stage::setView(std::unique_ptr<View> view) {
    view_ = std::move(view);
    if (view_) {
        windowSize_ = {static_cast<float>(view_->widthPixels()),
                       static_cast<float>(view_->heightPixels())};
    }
}

bool Stage::openView(const std::string& title) {
    setView(viewMaker_ ? viewMaker_(title) : nullptr);
    return view_ != nullptr;
}

void Stage::resize(Size pixels) {
    if (pixels.width <= 0 || pixels.height <= 0 || pixels == windowSize_) return;
    windowSize_ = pixels;
    trace_.emit(TraceEvent("resize").num("width", pixels.width).num("height", pixels.height));
}

Size Stage::sceneSize() const {
    // A scene is made with the window's size, so its own size is the one its layout was built
    // for.
    return running_ ? running_->contentSize() : windowSize_;
}

Affine Stage::sceneToView() const {
    const Size scene = sceneSize();
    const Size view = windowSize_;
    if (scene == view || scene.width <= 0 || scene.height <= 0) return Affine::identity();
    const float k = std::min(view.width / scene.width, view.height / scene.height);
    return {
        k, 0, 0, k, (view.width - scene.width * k) * 0.5f, (view.height - scene.height * k) * 0.5f};
}

void Stage::runWithScene(std::shared_ptr<Scene> scene) {
    if (!scene) return;
    makeRunning(std::move(scene));
    pending_.reset();
}

void Stage::makeRunning(std::shared_ptr<Scene> scene) {
    if (running_) {
        running_->setRunning(false);
        retired_.push_back(std::move(running_));
    }
    running_ = std::move(scene);
    running_->setRunning(true);
    trace_.emit(TraceEvent("scene").str("name", running_->name()));
}

void Stage::replaceScene(std::shared_ptr<Scene> scene) {
    if (!scene) return;
    pending_ = std::move(scene);
}

void Stage::applyPendingScene() {
    if (!pending_) return;
    makeRunning(std::move(pending_));
    // The handler that asked for the switch returned long ago: the outgoing scene, and the
    // pictures it holds on the GPU, go before the new scene's first frame brings its own.
    retired_.clear();
}

void Stage::refreshStepList() {
    if (stepListScene_ == running_.get() && stepListRevision_ == Node::treeRevision()) return;
    stepList_.clear();
    collectPreOrder(running_, stepList_);
    stepListScene_ = running_.get();
    stepListRevision_ = Node::treeRevision();
}

void Stage::frame(Ticks dt) {
    if (!animating_) {
        clock_.advance(dt);
        return;
    }
    // The switch belongs to the moment this frame starts, so its trace line carries that time.
    applyPendingScene();
    clock_.advance(dt);
    if (running_) {
        // Every node stepped this frame stays alive until the frame is over, whatever the
        // actions and timers remove or replace: the list holds them.
        refreshStepList();
        const std::shared_ptr<Scene> scene = running_;
        for (const NodePtr& n : stepList_) {
            if (n->isRunning()) n->stepTimers(dt);
        }
        for (const NodePtr& n : stepList_) {
            if (!n->isRunning()) continue;
            n->stepActions(dt);
            n->update(dt);
        }
        Renderer* renderer = view_ ? view_->renderer() : nullptr;
        if (drawing_) {
            const Affine toView = sceneToView();
            pictures_.prepare(*scene, renderer, toView, windowSize_);
            if (renderer) {
                renderer->setRootTransform(toView);
                renderer->drawFrame(*scene);
                renderer->present();
            }
        }
        pictures_.afterFrame(renderer, pending_ != nullptr);
        // What the frame took out of the tree goes now, not with some later frame.
        if (stepListScene_ != running_.get() || stepListRevision_ != Node::treeRevision()) {
            stepList_.clear();
            stepListScene_ = nullptr;
        }
    }
    ++frames_;
    retired_.clear();
    notify();
}

void Stage::dispatchTouch(TouchPhase phase, const std::vector<Touch>& touches) {
    for (const Touch& t : touches) {
        trace_.emit(TraceEvent("input")
                        .str("phase", touchPhaseName(phase))
                        .num("x", t.location.x)
                        .num("y", t.location.y));
    }
    if (running_) {
        // The scene hears its own coordinates, wherever the fit has put it in the view.
        const Affine toScene = sceneToView().inverse();
        std::vector<Touch> inScene = touches;
        for (Touch& t : inScene) t.location = toScene.apply(t.location);
        // The nodes stay alive until every listener has had the touch; a handler delivering
        // touches itself gets a list of its own.
        std::vector<NodePtr> nodes = std::move(touchList_);
        nodes.clear();
        collectDrawOrder(*running_, nodes);
        // Topmost first.
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
            Node& n = **it;
            TouchListener* listener = n.touchListener();
            if (!listener || !listener->enabled() || !n.isRunning()) continue;
            listener->deliver(phase, inScene);
        }
        nodes.clear();
        touchList_ = std::move(nodes);
    }
    notify();
}

void Stage::notify() {
    // An observer may add another; that one is first called next time.
    const std::size_t count = observers_.size();
    for (std::size_t i = 0; i < count; ++i) observers_[i]();
}

void Stage::reset() {
    pending_.reset();
    if (running_) running_->setRunning(false);
    running_.reset();
    retired_.clear();
    observers_.clear();
    stepList_.clear();
    stepListScene_ = nullptr;
    touchList_.clear();
}

}  // namespace eng
