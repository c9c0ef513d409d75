#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/geometry.h"
#include "engine/interfaces/renderer.h"
#include "engine/layer.h"
#include "engine/ticks.h"
#include "engine/touch.h"

namespace eng {

class PictureFeed;
class Trace;

// Runs one scene at a time and steps it frame by frame.
// One frame: queued input, then timers, then actions (and node updates), then drawing: the
// pictures the frame draws are brought to the view first, those wanted soon after it.
//
// A view that changes size (a window's edge dragged, full screen, a browser canvas) does not
// rebuild the running scene: the scene keeps the layout it was built for and is drawn
// uniformly scaled to fit the view, centred, with bars on the two sides left over; touches
// in view pixels are mapped back through the same fit. The next scene is built for the new
// size.
class Stage {
  public:
    // The stage advances `clock`, traces scenes, resizes and input to `trace`, and has
    // `pictures` bring each frame's pictures.
    Stage(Clock& clock, Trace& trace, PictureFeed& pictures)
        : clock_(clock), trace_(trace), pictures_(pictures) {}
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // The size the next scene is built for: the view's size in pixels.
    Size windowSize() const { return windowSize_; }
    void setWindowSize(Size s) { windowSize_ = s; }
    // The view's drawable size is now `pixels`: what a platform's resize event calls. An
    // empty size (a window shrunk to nothing) is ignored.
    void resize(Size pixels);
    // The size the running scene was built for (the window size while none runs).
    Size sceneSize() const;
    // From the running scene's coordinates to the view's pixels: the uniform fit of
    // sceneSize() into windowSize(), centred. The identity while the two agree.
    Affine sceneToView() const;

    View* view() const { return view_.get(); }
    // The view's pixel size becomes the window size.
    void setView(std::unique_ptr<View> view);
    // How the platform makes a view when the game asks for one (a window, off screen, none).
    using ViewMaker = std::function<std::unique_ptr<View>(const std::string& title)>;
    void setViewMaker(ViewMaker maker) { viewMaker_ = std::move(maker); }
    // Sets a view from the platform's maker; false (and no view) when it gives none.
    bool openView(const std::string& title);

    void runWithScene(std::shared_ptr<Scene> scene);
    // Takes effect at the start of the next frame, after the handler or call-back asking for
    // it has returned; the outgoing scene stays alive until then.
    void replaceScene(std::shared_ptr<Scene> scene);
    Scene* runningScene() const { return running_.get(); }

    // Stopping freezes the game's time: timers and actions resume where they were, and the
    // first frame after a restart advances by one frame, not by the time spent stopped.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool animating() const { return animating_; }

    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    double frameInterval() const { return frameInterval_; }
    void setShowStats(bool on) { showStats_ = on; }
    // While off, frames step the game without drawing it: a platform that runs several
    // frames at once draws only the one it shows.
    void setDrawing(bool on) { drawing_ = on; }
    bool showStats() const { return showStats_; }

    // Advances the clock by `dt`; when animating, steps the running scene by `dt` and draws.
    void frame(Ticks dt = kTicksPerFrame);
    // Delivers touches to the running scene's enabled listeners.
    void dispatchTouch(TouchPhase phase, const std::vector<Touch>& touches);

    // Simulated time since launch (advances even while stopped, for the trace).
    Ticks now() const { return clock_.now(); }
    std::uint64_t frameCount() const { return frames_; }

    // Called after every frame and every touch delivery (the trace watches state this way).
    using Observer = std::function<void()>;
    void addObserver(Observer fn) { observers_.push_back(std::move(fn)); }

    // Forgets every scene and observer (tests, shutdown).
    void reset();

  private:
    void applyPendingScene();
    void makeRunning(std::shared_ptr<Scene> scene);
    void refreshStepList();
    void notify();

    Clock& clock_;
    Trace& trace_;
    PictureFeed& pictures_;
    Size windowSize_{1136, 640};
    ViewMaker viewMaker_;
    std::unique_ptr<View> view_;
    std::shared_ptr<Scene> running_;
    std::shared_ptr<Scene> pending_;
    std::vector<std::shared_ptr<Scene>> retired_;
    bool animating_ = true;
    double frameInterval_ = 1.0 / 60.0;
    bool showStats_ = false;
    bool drawing_ = true;
    std::uint64_t frames_ = 0;
    std::deque<Observer> observers_;  // a deque: one may add another while it is called
    // The running scene's nodes in the order they step, kept from frame to frame until a tree
    // changes; it also keeps every node stepped in a frame alive until the frame is over.
    std::vector<NodePtr> stepList_;
    const Scene* stepListScene_ = nullptr;
    std::uint64_t stepListRevision_ = 0;
    std::vector<NodePtr> touchList_;  // room for the nodes of one touch delivery
};

}  // namespace eng
