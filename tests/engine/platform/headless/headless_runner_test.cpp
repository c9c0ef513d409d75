/*
 * Checks that the headless runner delivers queued touches in order ahead of the frame they belong
 * to, and that advancing by seconds runs a whole number of frames. The tests see both through the
 * stage's frame count and clock.
 */
#include "engine/platform/headless/headless_runner.h"

#include <gtest/gtest.h>

#include "tests/engine/engine_fixture.h"

namespace {

using HeadlessRunnerTest = EngineTest;

TEST_F(HeadlessRunnerTest, QueuedTouchesArriveInOrderBeforeTheirFrame) {
    std::vector<std::string> got;
    auto listener = std::make_shared<eng::TouchListener>(eng::trace());
    const auto log = [&](const char* what) {
        // `what` is copied because it is a parameter of log, which has returned by the time a
        // touch arrives.
        return [this, &got, what](const std::vector<eng::Touch>& t) {
            got.push_back(std::string(what) + " " +
                          std::to_string(static_cast<int>(t[0].location.x)) + " @" +
                          std::to_string(engine->stage().frameCount()));
        };
    };
    listener->onBegan = log("began");
    listener->onMoved = log("moved");
    listener->onEnded = log("ended");
    scene->setTouchListener(listener);
    runner->press({1, 0});
    runner->move({2, 0});
    runner->frame();
    runner->release({3, 0});
    runner->tap({4, 0});
    runner->frame();
    const std::vector<std::string> want{"began 1 @0", "moved 2 @0", "ended 3 @1", "began 4 @1",
                                        "ended 4 @1"};
    EXPECT_EQ(got, want);
}

// Seconds times 60, rounded: 0.26 gives 15.6 and so 16 frames, 0.001 gives 0.06 and so none.
TEST_F(HeadlessRunnerTest, AdvanceRunsTheNearestWholeNumberOfFrames) {
    struct Case {
        double seconds;
        std::uint64_t frames;
    } cases[] = {{1, 60}, {0.5, 30}, {0.26, 16}, {0.001, 0}, {2.5, 150}};
    for (const Case& c : cases) {
        const std::uint64_t before = engine->stage().frameCount();
        runner->advance(c.seconds);
        EXPECT_EQ(engine->stage().frameCount() - before, c.frames) << c.seconds;
    }
    // 60 + 30 + 16 + 0 + 150 = 256 frames since the clock stood at zero, so no case may run frames
    // before this sum.
    EXPECT_EQ(engine->stage().now(), 256 * eng::kTicksPerFrame);
}

}  // namespace
