#pragma once

#include <functional>

#include "engine/frame_schedule.h"
#include "engine/platform/sdl/adaptive_draw_scale.h"
#include "engine/stage.h"

namespace eng {

// Runs the game's frames from the browser's own frame callback: each call runs the frames
// that are due (FrameSchedule: real time, on a slow phone too), or, unpaced, as many as fit in a
// few milliseconds of the page's time, and only the last of them is drawn, since only it is seen.
// While the page is portrait, and shows the picture asking for the device to be turned, the game's
// time stands still. Paced frames that come late are drawn into fewer of the canvas's pixels, down
// to one per point (AdaptiveDrawScale). Made once, for the life of the page.
class BrowserFrames {
  public:
    using Frame = std::function<void()>;

    // Starts calling `frame`, which steps `stage` once; the first call comes with the
    // browser's next frame.
    void start(Stage& stage, Frame frame);
    void setUnpaced(bool unpaced) { unpaced_ = unpaced; }
    // After the page was hidden: the time away is not owed, nor counted as a late frame.
    void resync() {
        schedule_.restart();
        drawScale_.restart();
    }

    // For the browser's callback.
    void tick();

  private:
    void run(bool drawn);
    void weigh(double nowMs);

    Stage* stage_ = nullptr;
    Frame frame_;
    FrameSchedule schedule_;
    AdaptiveDrawScale drawScale_;
    bool unpaced_ = false;
    bool held_ = false;  // portrait when last called
};

}  // namespace eng
