#include "engine/frame_schedule.h"

#include <cmath>

namespace eng {
namespace {

// The host's frames come a little early or late; a frame this close to due runs now.
constexpr double kEarlyFraction = 0.125;

}  // namespace

FrameSchedule::FrameSchedule(double framesPerSecond) : periodMs_(1000.0 / framesPerSecond) {}

int FrameSchedule::framesDue(double nowMs) {
    if (!started_) {
        started_ = true;
        nextMs_ = nowMs + periodMs_;
        return 1;
    }
    const double reach = nowMs + periodMs_ * kEarlyFraction;
    if (reach < nextMs_) return 0;
    const double due = std::floor((reach - nextMs_) / periodMs_) + 1.0;
    if (due > kMostFramesAtOnce) {
        nextMs_ = nowMs + periodMs_;
        return kMostFramesAtOnce;
    }
    nextMs_ += due * periodMs_;
    return static_cast<int>(due);
}

}  // namespace eng
