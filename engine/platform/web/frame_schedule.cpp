#include "engine/platform/web/frame_schedule.h"

#include <cmath>

namespace eng {
namespace {

// The browser's callbacks come a little early or late; a frame this close to due runs now.
constexpr double kEarlyFraction = 0.125;
// More frames due than this is a stall, not a slow display.
constexpr int kMostFramesACall = 4;

}  // namespace

FrameSchedule::FrameSchedule(double framesPerSecond) : periodMs_(1000.0 / framesPerSecond) {}

int FrameSchedule::framesDue(double nowMs) {
    const double reach = nowMs + periodMs_ * kEarlyFraction;
    if (started_ && reach < nextMs_) return 0;
    const int due = started_ ? static_cast<int>(std::floor((reach - nextMs_) / periodMs_)) + 1 : 1;
    if (!started_ || due > kMostFramesACall) {
        started_ = true;
        nextMs_ = nowMs + periodMs_;
        return 1;
    }
    nextMs_ += due * periodMs_;
    return due;
}

}  // namespace eng
