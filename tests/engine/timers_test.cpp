/*
 * Runs keyed timers on nodes by advancing the stage's clock by hand, then reads back which calls
 * came, when, and with what elapsed time. Callbacks made by note() append to the shared list
 * `calls`, in the order they fire. Times given in seconds come back as ticks, 600 to the second.
 */
#include <gtest/gtest.h>

#include "engine/node.h"
#include "engine_fixture.h"

namespace {

class TimersTest : public EngineTest {
  protected:
    eng::TimerFn note(const std::string& who) {
        // The name is captured by value because the callback runs long after the argument has
        // gone.
        return [this, who](float elapsed) {
            calls.push_back({who, engine->stage().now(), elapsed});
        };
    }
    struct Call {
        std::string who;
        eng::Ticks at;
        float elapsed;
    };
    std::vector<Call> calls;
};

TEST_F(TimersTest, AKeyAlreadyPendingKeepsItsOneCallAtItsFirstDueTime) {
    eng::Node* n = addBox();
    n->scheduleOnce("fry", note("first"), 1.0);
    runner->advance(0.5);
    n->scheduleOnce("fry", note("second"), 0.1);  // pending already: ignored
    runner->advance(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].who, "first");
    // 600 ticks is 1.0 s, the first due time, though the clock has run on to 1.5 s. Had the second
    // request replaced the first, the call would have come at 0.6 s, tick 360.
    EXPECT_EQ(calls[0].at, 600);
    EXPECT_FLOAT_EQ(calls[0].elapsed, 1.0f);
    EXPECT_FALSE(n->isScheduled("fry"));
    n->scheduleOnce("fry", note("again"), 0.25);  // spent: a new call
    runner->advance(0.25);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].who, "again");
}

TEST_F(TimersTest, RepeatingCallsComeEveryIntervalWithTheTimeSinceTheLast) {
    eng::Node* n = addBox();
    n->schedule("tick", note("tick"), 0.25);
    n->schedule("tick", note("other"), 0.01);  // same key: the first stays
    runner->advance(1);
    ASSERT_EQ(calls.size(), 4u);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].who, "tick");
        // A quarter of a second is 150 ticks, so the calls fall at 150, 300, 450 and 600.
        EXPECT_EQ(calls[i].at, static_cast<eng::Ticks>(150 * (i + 1)));
        EXPECT_FLOAT_EQ(calls[i].elapsed, 0.25f);
    }
    n->unschedule("tick");
    runner->advance(1);
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(TimersTest, ACallMayUnscheduleOrRescheduleItselfAndOthers) {
    eng::Node* n = addBox();
    n->schedule(
        "self",
        [&](float) {
            calls.push_back({"self", engine->stage().now(), 0});
            // The key must be freed before it is scheduled again, or the new request would be
            // ignored as already pending. The victim is due at this same moment, but was scheduled
            // later and is removed before its turn. The new call comes at 0.5 + 0.5 s, tick 600.
            n->unschedule("self");
            n->unschedule("victim");
            n->scheduleOnce("self", note("rescheduled"), 0.5);
        },
        0.5);
    n->scheduleOnce("victim", note("victim"), 0.5);
    runner->advance(2);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].who, "self");
    EXPECT_EQ(calls[1].who, "rescheduled");
    EXPECT_EQ(calls[1].at, 600);
}

TEST_F(TimersTest, TimersOfANodeOutsideTheRunningSceneWait) {
    auto loose = std::make_shared<eng::Node>();
    loose->scheduleOnce("wait", note("loose"), 0.1);
    runner->advance(1);
    // A full second has passed for a call due after 0.1 s, yet it has not come; it needs the node
    // to be in the scene.
    EXPECT_TRUE(calls.empty());
    scene->addChild(loose);
    runner->advance(0.1);
    EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
