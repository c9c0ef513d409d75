#include "engine/frame_schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The frames each call runs, for calls at the given times.
std::vector<int> framesAt(const std::vector<double>& times) {
    eng::FrameSchedule schedule;
    std::vector<int> frames;
    for (double t : times) frames.push_back(schedule.framesDue(t));
    return frames;
}

// Calls of a display at `hertz` for `seconds`, each moved by the next of `jitterMs` in turn.
std::vector<double> display(double hertz, double seconds, std::vector<double> jitterMs = {0}) {
    std::vector<double> times;
    const int calls = static_cast<int>(hertz * seconds);
    for (int i = 0; i < calls; ++i) {
        times.push_back(1000.0 * i / hertz + jitterMs[i % jitterMs.size()]);
    }
    return times;
}

int total(const std::vector<int>& frames) {
    int sum = 0;
    for (int n : frames) sum += n;
    return sum;
}

TEST(FrameSchedule, A60HzDisplayGetsOneFrameEveryCallThroughItsJitter) {
    const std::vector<int> frames = framesAt(display(60, 10, {0, 1.5, -1.5, 0.7, -0.9}));
    EXPECT_EQ(frames, std::vector<int>(600, 1));
}

struct RateCase {
    double hertz;
    int frames;     // in ten seconds of calls
    int mostACall;  // the most frames one call ran
};

TEST(FrameSchedule, OtherDisplayRatesGetSixtyFramesASecond) {
    // A call runs what is due 1/8 frame early; over ten seconds the last call comes a little
    // before the 600th frame on the slower displays.
    const RateCase cases[] = {
        {120, 600, 1}, {144, 600, 1}, {90, 600, 1}, {50, 599, 2}, {30, 599, 2},
    };
    for (const RateCase& c : cases) {
        const std::vector<int> frames = framesAt(display(c.hertz, 10));
        EXPECT_EQ(total(frames), c.frames) << c.hertz << " Hz";
        int most = 0;
        for (int n : frames) most = n > most ? n : most;
        EXPECT_EQ(most, c.mostACall) << c.hertz << " Hz";
    }
}

TEST(FrameSchedule, ALateCallCatchesUpToTwentyFramesAndDropsWhatIsLaterStill) {
    // 50 ms late: three frames are due and run; a second late: twenty, and on from there.
    EXPECT_EQ(framesAt({0, 16.7, 66.7, 83.3}), (std::vector<int>{1, 1, 3, 1}));
    EXPECT_EQ(framesAt({0, 16.7, 1016.7, 1033.3, 1050.0}), (std::vector<int>{1, 1, 20, 1, 1}));
}

TEST(FrameSchedule, ASlowHostKeepsRealTimeDownToThreeFramesASecond) {
    // Ten seconds of a host's frames: at 15, 5 and 3 a second every game frame runs; at 2 a
    // second each call runs the most it may and the game falls behind.
    const RateCase cases[] = {{15, 597, 4}, {5, 589, 12}, {3, 581, 20}, {2, 381, 20}};
    for (const RateCase& c : cases) {
        const std::vector<int> frames = framesAt(display(c.hertz, 10));
        EXPECT_EQ(total(frames), c.frames) << c.hertz << " Hz";
        EXPECT_EQ(*std::max_element(frames.begin(), frames.end()), c.mostACall) << c.hertz;
    }
}

TEST(FrameSchedule, ARestartRunsOneFrameAndCountsFromIt) {
    eng::FrameSchedule schedule;
    EXPECT_EQ(schedule.framesDue(0), 1);
    EXPECT_EQ(schedule.framesDue(10), 0);
    schedule.restart();
    EXPECT_EQ(schedule.framesDue(12), 1);
    EXPECT_EQ(schedule.framesDue(20), 0);
    EXPECT_EQ(schedule.framesDue(28.7), 1);
}

}  // namespace
