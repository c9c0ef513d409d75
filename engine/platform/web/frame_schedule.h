#pragma once

namespace eng {

// How many of the game's frames a call of the browser's frame callback runs, from the time
// of the call: the game's frames follow the clock at 60 a second whatever the display's own
// rate (on a 120 Hz display every other call runs none, on a 50 Hz one a call now and then
// runs two). After a stall (a hidden page, a slow frame) counting starts afresh instead of
// hurrying to catch up.
//
//     FrameSchedule schedule;
//     each callback: for (int n = schedule.framesDue(nowMs); n > 0; --n) frame();
class FrameSchedule {
  public:
    explicit FrameSchedule(double framesPerSecond = 60.0);

    int framesDue(double nowMs);
    // The next call runs one frame, and counting goes on from it.
    void restart() { started_ = false; }

  private:
    double periodMs_;
    double nextMs_ = 0.0;  // when the next frame is due
    bool started_ = false;
};

}  // namespace eng
