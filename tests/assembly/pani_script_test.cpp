#include <gtest/gtest.h>

#include <string>

#include "assembly/assembly_steps.h"
#include "assembly/pani_steps.h"
#include "tests/support/headless_program.h"

#ifdef CHAAT_BINARY

namespace {

using assembly::PaniStep;
using assembly::Step;
using harness::occurrences;

// The fragment of a step line of the trace that names `step`.
std::string stepLine(int step) {
    return "\"stepIndex\":" + std::to_string(step) + ",";
}

struct ScriptCase {
    const char* name;
    const char* script;
    std::size_t waterStarts;  // how often the water phase began
};

}  // namespace

class PaniScriptTest : public ::testing::TestWithParam<ScriptCase> {};

// Launch, the puri kitchen, the filling course, then Pani Puri's own course, headless, until
// the plate is offered with "Tap to Eat...".
TEST_P(PaniScriptTest, PlaysFromLaunchToTapToEat) {
    const ScriptCase& c = GetParam();
    const harness::ProgramFiles files("pani-script");
    const harness::ProgramRun run = harness::playHeadless(
        files, std::string(CHAAT_TEST_DATA "/../../scripts/stretches/") + c.script, 7);
    ASSERT_NE(run.exitCode, -1);
    EXPECT_EQ(run.exitCode, 0) << run.errors;

    const std::string& trace = run.trace;
    const auto entered = trace.find("\"ev\":\"scene\",\"name\":\"PaniPuri\"");
    ASSERT_NE(entered, std::string::npos);
    const std::string lines = trace.substr(entered);
    EXPECT_EQ(occurrences(lines, stepLine(PaniStep::kFlavourPopUp)), c.waterStarts);
    // After the third pour the reset button is parked off screen.
    const auto reset = lines.find("\"ev\":\"node\",\"name\":\"resetButton\"");
    ASSERT_NE(reset, std::string::npos);
    EXPECT_EQ(lines.compare(lines.find("\"x\":", reset), 10, "\"x\":2000,\""), 0)
        << lines.substr(reset, 120);
    EXPECT_NE(lines.find("\"ev\":\"node\",\"name\":\"taskLabel\",\"image\":\"Tap to Eat...\""),
              std::string::npos);
    EXPECT_NE(lines.find(stepLine(Step::kEatByTap)), std::string::npos);
    EXPECT_EQ(trace.find("\"ev\":\"missing-asset\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Pani, PaniScriptTest,
    ::testing::Values(ScriptCase{"Straight", "pani_puri_to_tap_to_eat.script", 1},
                      ScriptCase{"WithARestart", "pani_puri_restart_to_tap_to_eat.script", 2}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

#endif
