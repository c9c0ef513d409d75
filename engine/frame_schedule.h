#pragma once

namespace eng {

// How many of the game's frames a frame of the host (a window's loop, the browser's frame
// callback) runs, from the time it comes: the game's frames follow real time at 60 a second
// whatever the host's own rate (on a 120 Hz display every other call runs none, on a 50 Hz one
// a call now and then runs two, and a host slowed to 15 frames a second runs four each time).
// A host frame later than kMostFramesAtOnce frames runs that many and the rest of the time is
// dropped: the game keeps real time down to 3 host frames a second (a slow phone's switch of
// scene, a third of a second, costs no time), and below that goes slower rather than leap.
// After a pause (a hidden page), restart() counts afresh.
//
//     FrameSchedule schedule;
//     each host frame: for (int n = schedule.framesDue(nowMs); n > 0; --n) frame();
class FrameSchedule {
  public:
    static constexpr int kMostFramesAtOnce = 20;

    explicit FrameSchedule(double framesPerSecond = 60.0);

    int framesDue(double nowMs);
    // When the next frame falls due; before the first call, nothing is waited for.
    double nextDueMs() const { return started_ ? nextMs_ : 0.0; }
    // The next call runs one frame, and counting goes on from it.
    void restart() { started_ = false; }

  private:
    double periodMs_;
    double nextMs_ = 0.0;  // when the next frame is due
    bool started_ = false;
};

}  // namespace eng
