/*
 * Plays Pani Puri headless from launch until eating is offered, once straight through and once
 * with a restart of the water phase. Both cases run a ready-made script and read the trace from
 * the PaniPuri scene's first record onwards. Without CHAAT_BINARY defined, no test is compiled.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "assembly/assembly_steps.h"
#include "assembly/pani_steps.h"
#include "tests/support/headless_program.h"

#ifdef CHAAT_BINARY

namespace {

using assembly::PaniStep;
using assembly::Step;
struct ScriptCase {
    const char* name;
    const char* script;
    std::size_t waterStarts;  // how often the water phase began
};
// gtest finds this through argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const ScriptCase& c, std::ostream* out) {
    *out << c.name;
}

}  // namespace

class PaniScriptTest : public ::testing::TestWithParam<ScriptCase> {};

// Launch, the puri kitchen, the filling course, then Pani Puri's own course, headless, until
// the plate is offered with "Tap to Eat...".
TEST_P(PaniScriptTest, PlaysFromLaunchToTapToEat) {
    const ScriptCase& c = GetParam();
    const harness::ProgramFiles files("pani-script");
    const harness::ProgramRun run = harness::playHeadless(files, harness::kStretches + c.script, 7);
    ASSERT_NE(run.exitCode, -1);
    EXPECT_EQ(run.exitCode, 0) << run.errors;

    const harness::Trace& trace = run.trace;
    const std::vector<harness::TraceLine> entered =
        trace.where("scene", {{"name", "PaniPuri"}}).lines();
    ASSERT_FALSE(entered.empty());
    // Marks where the scene begins in the trace; the checks using from(since) ignore earlier
    // records, so a matching step number or node name from before it cannot count.
    const std::size_t since = entered.front().index;
    // Each opening of the water phase enters this step once, so a single restart makes the count
    // 2.
    EXPECT_EQ(trace.where("step", {{"stepIndex", PaniStep::kFlavourPopUp}}).from(since).count(),
              c.waterStarts);
    // After the third pour the reset button is parked off screen.
    const std::vector<harness::TraceLine> reset =
        trace.where("node", {{"name", "resetButton"}}).from(since).lines();
    // Calling front() on an empty vector is undefined, so a missing dump has to end the test
    // first.
    ASSERT_FALSE(reset.empty());
    EXPECT_EQ(reset.front().get<double>("x"), 2000) << reset.front();
    EXPECT_TRUE(
        trace.where("node", {{"name", "taskLabel"}, {"image", "Tap to Eat..."}}).from(since).any());
    EXPECT_TRUE(trace.where("step", {{"stepIndex", Step::kEatByTap}}).from(since).any());
    EXPECT_FALSE(trace.where("missing-asset").any());
}

INSTANTIATE_TEST_SUITE_P(
    Pani, PaniScriptTest,
    ::testing::Values(ScriptCase{"Straight", "pani_puri_to_tap_to_eat.script", 1},
                      ScriptCase{"WithARestart", "pani_puri_restart_to_tap_to_eat.script", 2}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

#endif
