#include "engine/draw_scale_budget.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace eng {
namespace {

// A frame this much longer than the budget is late; one on time leaves this much room.
constexpr double kLateFactor = 1.3;
// Of a window of frames, this many late take the scale down.
constexpr int kLateOfWindow = 8;
// Longer than this is a pause (a hidden page, a machine asleep), not a frame.
constexpr double kPauseMs = 1000.0;
// A step down takes at least 10% off each way, at most half.
constexpr double kLeastStepDown = 0.9;
constexpr double kMostStepDown = 0.5;
constexpr float kStepUp = 1.25f;
// A step up waits this long on time, twice that after one that failed, up to the most.
constexpr double kFirstUpWaitMs = 2000.0;
constexpr double kMostUpWaitMs = 64000.0;
// A step up that stands this long has proved itself.
constexpr double kProbeMs = 3000.0;
// A step down bought no time when frames are still at least 90% as long.
constexpr double kNoGain = 0.9;
// Scales down that bought nothing are not tried again for this long, then twice as long.
constexpr double kFirstDownBlockMs = 30000.0;
constexpr double kMostDownBlockMs = 480000.0;

}  // namespace

DrawScaleBudget::DrawScaleBudget(float lowest, double frameMs)
    : lowest_(std::clamp(lowest, 1e-3f, 1.0f)),
      frameMs_(frameMs),
      upWaitMs_(kFirstUpWaitMs),
      downBlockMs_(kFirstDownBlockMs) {}

float DrawScaleBudget::frameTook(double ms) {
    if (!(ms >= 0) || ms > kPauseMs) {
        pause();
        return scale_;
    }
    sinceChangeMs_ += ms;
    downBlockedMs_ = std::max(0.0, downBlockedMs_ - ms);
    const bool late = ms > frameMs_ * kLateFactor;
    onTimeMs_ = late ? 0 : onTimeMs_ + ms;
    if (probing_ && sinceChangeMs_ >= kProbeMs) {
        probing_ = false;
        upWaitMs_ = kFirstUpWaitMs;
    }
    recent_[next_] = ms;
    next_ = (next_ + 1) % kWindow;
    counted_ = std::min(counted_ + 1, kWindow);
    if (counted_ == kWindow) {
        const auto lateCount = std::count_if(recent_.begin(), recent_.end(), [this](double f) {
            return f > frameMs_ * kLateFactor;
        });
        judge(static_cast<int>(lateCount),
              std::accumulate(recent_.begin(), recent_.end(), 0.0) / kWindow);
    }
    if (scale_ < 1.0f && onTimeMs_ >= upWaitMs_) stepUp();
    return scale_;
}

void DrawScaleBudget::judge(int late, double meanMs) {
    if (late < kLateOfWindow) {
        // The last step down, if any, was enough; later lateness is news.
        lastMeanMs_ = 0;
        return;
    }
    if (lastMeanMs_ > 0) {
        if (meanMs >= lastMeanMs_ * kNoGain) {
            ++fruitless_;
        } else {
            fruitless_ = 0;
            beforeFruitless_ = scale_;
        }
        if (fruitless_ >= 2 || (fruitless_ >= 1 && scale_ <= lowest_)) {
            const float back = beforeFruitless_;
            downBlockedMs_ = downBlockMs_;
            downBlockMs_ = std::min(downBlockMs_ * 2, kMostDownBlockMs);
            changeTo(back);
            return;
        }
    } else {
        fruitless_ = 0;
        beforeFruitless_ = scale_;
    }
    if (scale_ > lowest_ && downBlockedMs_ <= 0) stepDown(meanMs);
}

void DrawScaleBudget::stepDown(double meanMs) {
    if (probing_) {
        // Too much: back to the scale that kept time, and a longer wait before the next try.
        upWaitMs_ = std::min(upWaitMs_ * 2, kMostUpWaitMs);
        changeTo(probeFrom_);
    } else {
        // As if the whole frame were filling pixels, which go with the square of the scale.
        const double step = std::clamp(std::sqrt(frameMs_ / meanMs), kMostStepDown, kLeastStepDown);
        changeTo(std::max(lowest_, static_cast<float>(scale_ * step)));
    }
    lastMeanMs_ = meanMs;
}

void DrawScaleBudget::stepUp() {
    const float from = scale_;
    changeTo(std::min(1.0f, scale_ * kStepUp));
    probing_ = true;
    probeFrom_ = from;
}

void DrawScaleBudget::changeTo(float scale) {
    scale_ = scale;
    counted_ = 0;
    next_ = 0;
    onTimeMs_ = 0;
    sinceChangeMs_ = 0;
    probing_ = false;
    lastMeanMs_ = 0;
}

}  // namespace eng
