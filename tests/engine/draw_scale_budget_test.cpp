#include "engine/draw_scale_budget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr double kVsyncMs = 1000.0 / 60.0;

// How long a host frame takes when drawn at a scale.
using Host = std::function<double(float scale)>;

// A machine whose frame is `fixedMs` of work plus `fillMs` of filling the full window, which
// shrinks with the square of the scale, shown on a 60 Hz display: a frame lasts a whole number
// of refreshes, as a browser's frames do.
Host fillBound(double fixedMs, double fillMs) {
    return [=](float scale) {
        const double work = fixedMs + fillMs * scale * scale;
        return std::max(1.0, std::ceil(work / kVsyncMs - 1e-9)) * kVsyncMs;
    };
}

struct Change {
    double atMs;
    float scale;
};

struct Played {
    std::vector<Change> changes;
    float last = 1.0f;
    double msBelowFull = 0;
    double msLate = 0;  // in frames over the budget
};

// Feeds `budget` the frames of `host` for `seconds`, each drawn at the scale the one before
// gave.
Played play(eng::DrawScaleBudget& budget, const Host& host, double seconds) {
    Played run;
    run.last = budget.scale();
    for (double t = 0; t < seconds * 1000.0;) {
        const double ms = host(run.last);
        t += ms;
        if (run.last < 1.0f) run.msBelowFull += ms;
        if (ms > kVsyncMs * 1.3) run.msLate += ms;
        const float scale = budget.frameTook(ms);
        if (scale != run.last) run.changes.push_back({t, scale});
        run.last = scale;
    }
    return run;
}

TEST(DrawScaleBudget, FramesOnTimeKeepTheFullScaleThroughTheirJitter) {
    eng::DrawScaleBudget budget(1.0f / 3);
    const double jitter[] = {0, 1.5, -1.5, 3.0, -0.9, 4.5};
    int i = 0;
    const Played run = play(
        budget, [&](float) { return kVsyncMs + jitter[i++ % 6]; }, 600);
    EXPECT_TRUE(run.changes.empty()) << "first change at " << run.changes[0].atMs << " ms";
}

TEST(DrawScaleBudget, AFillBoundHostSettlesOnAScaleThatKeepsTime) {
    // 50 ms to fill three pixels per point: on time below about 0.54 of them each way.
    const Host host = fillBound(2.0, 50.0);
    eng::DrawScaleBudget budget(1.0f / 3);
    const Played first = play(budget, host, 2);
    ASSERT_FALSE(first.changes.empty());
    EXPECT_LT(first.changes.back().atMs, 1000.0) << "the first second is late no longer";
    EXPECT_LE(host(budget.scale()), kVsyncMs);
    EXPECT_GE(budget.scale(), 1.0f / 3);

    // Ten minutes on: a step up is tried now and then, less and less often, and each one
    // that fails goes back to the same scale within a fraction of a second.
    const float settled = budget.scale();
    const Played after = play(budget, host, 600);
    EXPECT_LE(after.changes.size(), 30u);
    for (std::size_t i = 1; i < after.changes.size(); i += 2) {
        EXPECT_EQ(after.changes[i].scale, settled) << "change " << i;
        EXPECT_LT(after.changes[i].atMs - after.changes[i - 1].atMs, 500.0) << "change " << i;
    }
    EXPECT_LT(after.msLate, 600000 * 0.01);
}

TEST(DrawScaleBudget, AHostThatIsFastAgainGoesBackToTheFullScale) {
    eng::DrawScaleBudget budget(1.0f / 3);
    play(budget, fillBound(2.0, 120.0), 3);
    ASSERT_LT(budget.scale(), 0.5f);
    const Played run = play(budget, fillBound(2.0, 5.0), 20);
    EXPECT_EQ(run.last, 1.0f);
    for (std::size_t i = 1; i < run.changes.size(); ++i) {
        EXPECT_GT(run.changes[i].scale, run.changes[i - 1].scale) << "only steps up";
        EXPECT_GT(run.changes[i].atMs - run.changes[i - 1].atMs, 1999.9) << "each after 2 s";
    }
}

TEST(DrawScaleBudget, NeverGoesBelowTheLowestScale) {
    const struct {
        const char* what;
        float lowest;
    } cases[] = {{"three pixels per point", 1.0f / 3}, {"two", 0.5f}, {"one", 1.0f}};
    for (const auto& c : cases) {
        eng::DrawScaleBudget budget(c.lowest);
        const Played run = play(budget, fillBound(2.0, 400.0), 30);
        EXPECT_EQ(run.last, c.lowest) << c.what;
        for (const Change& change : run.changes) EXPECT_GE(change.scale, c.lowest) << c.what;
    }
}

TEST(DrawScaleBudget, OneLongFrameOrAPauseIsNotLateness) {
    eng::DrawScaleBudget budget(1.0f / 3);
    const double frames[] = {900.0, 5000.0, 60000.0};
    for (double long_frame : frames) {
        play(
            budget, [](float) { return kVsyncMs; }, 1);
        EXPECT_EQ(budget.frameTook(long_frame), 1.0f) << long_frame;
        const Played run = play(
            budget, [](float) { return kVsyncMs; }, 5);
        EXPECT_TRUE(run.changes.empty()) << long_frame;
    }
}

TEST(DrawScaleBudget, LatenessThatFewerPixelsDoNotCureKeepsTheFullScale) {
    // A 30 Hz display, or a machine busy elsewhere: every frame 33 ms whatever is drawn.
    const struct {
        const char* what;
        float lowest;
    } cases[] = {{"three pixels per point", 1.0f / 3}, {"one and a half", 1.0f / 1.5f}};
    for (const auto& c : cases) {
        eng::DrawScaleBudget budget(c.lowest);
        const Played run = play(
            budget, [](float) { return 2 * kVsyncMs; }, 600);
        EXPECT_EQ(run.last, 1.0f) << c.what;
        // Each try lasts a few frames; the tries come 30 s apart at first, then ever rarer.
        EXPECT_LT(run.msBelowFull, 4000.0) << c.what;
        EXPECT_LE(run.changes.size(), 15u) << c.what;
    }
}

}  // namespace
