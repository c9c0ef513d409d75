#pragma once

#include <array>

namespace eng {

// How much of a window's resolution a live game can afford, from how long its host frames
// take: the time from one host frame (a window's paced loop, a browser's frame callback) to
// the next goes in, a scale comes out, the share of the window's pixels each way to draw at.
//
// Frames that keep coming late (most of the last ten) take the scale down, at once by as much
// as their lateness says filling pixels costs, never below `lowest` (one pixel per point).
// Frames on time for a while take it back up a step; a step up that soon proves too much goes
// back to the scale before it, and the next one waits twice as long (up to a minute), so the
// scale settles rather than flickers. When
// steps down bought no time at all (two in a row, or one down to the lowest scale), the pixels
// were not what was late (a display that shows fewer frames, a busy machine): the scale goes
// back to where it was and no step down is tried for a long while. A gap far longer than any
// frame (the game was hidden) is a pause, not a late frame, and is not counted.
//
//     DrawScaleBudget budget(1.0f / devicePixelRatio);
//     each host frame: renderer.setDrawScale(budget.frameTook(msSinceTheLast));
class DrawScaleBudget {
  public:
    static constexpr double kFrameMs = 1000.0 / 60.0;

    // `lowest` is clamped to (0, 1]; 1 keeps the full resolution whatever comes.
    explicit DrawScaleBudget(float lowest, double frameMs = kFrameMs);

    // Counts a host frame that came `ms` after the last one; returns the scale to draw at.
    float frameTook(double ms);
    // The frames before a pause (the game away, or run unpaced) say nothing of those after.
    void pause() { counted_ = 0; }
    float scale() const { return scale_; }
    float lowest() const { return lowest_; }

  private:
    static constexpr int kWindow = 10;

    // A full window of frames, `late` of them late, `meanMs` long on average.
    void judge(int late, double meanMs);
    void stepDown(double meanMs);
    void stepUp();
    void changeTo(float scale);

    float lowest_;
    double frameMs_;
    float scale_ = 1.0f;
    std::array<double, kWindow> recent_{};  // the last frames since the scale changed
    int counted_ = 0;
    int next_ = 0;
    double onTimeMs_ = 0;       // host time since the last late frame
    double sinceChangeMs_ = 0;  // host time since the scale last changed
    double upWaitMs_;           // the on-time host time a step up waits for
    bool probing_ = false;      // the last change was a step up, not yet proved
    float probeFrom_ = 1.0f;    // the scale before it
    double lastMeanMs_ = 0;     // the mean frame that made the last step down; 0: none since
    int fruitless_ = 0;         // steps down in a row that bought no time
    float beforeFruitless_ = 1.0f;
    double downBlockedMs_ = 0;  // host time left before a step down may be tried again
    double downBlockMs_;        // how long the next such block lasts
};

}  // namespace eng
