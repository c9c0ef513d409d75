/*
 * Plays each dish headless from launch through the filling course. Each case writes a small script
 * that chains the dish's kitchen stretch, the shared filling stretch and a final dump of the
 * mixing bowl, then runs the program on it and judges the result from the exit code and the trace.
 * Without CHAAT_BINARY defined, no test is compiled.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include "tests/support/headless_program.h"

#ifdef CHAAT_BINARY

namespace {

struct ScriptCase {
    const char* kitchenScript;
    const char* scene;
};
void PrintTo(const ScriptCase& c, std::ostream* out) {
    *out << c.scene;
}

}  // namespace

class FillingScriptTest : public ::testing::TestWithParam<ScriptCase> {};

// Launch, the puri kitchen, then the filling course of the dish, headless, until the mixing
// bowl has left the table for the dish's own course.
TEST_P(FillingScriptTest, PlaysFromLaunchUntilTheMixingBowlHasLeft) {
    const ScriptCase& c = GetParam();
    const harness::ProgramFiles files("assembly-script");
    {
        // The inner block closes the stream, so the whole script is on disk before the program
        // reads it.
        std::ofstream script(files.script());
        script
            << "include " << harness::kStretches << c.kitchenScript << "\n"
            << "include " << harness::kStretches << "filling.script\n"
            << "# The portion goes home, the praise plays and the bowl slides away to the left.\n"
            << "wait 4\ndump mixBowl\n";
    }
    const harness::ProgramRun run = harness::playHeadless(files, files.script(), 7);
    // An exit code of -1 ends the test here, while any other non-zero code is only recorded and
    // the trace is still checked.
    ASSERT_NE(run.exitCode, -1);
    EXPECT_EQ(run.exitCode, 0) << run.errors;

    EXPECT_TRUE(run.trace.where("scene", {{"name", c.scene}}).any());
    const std::vector<harness::TraceLine> bowl =
        run.trace.where("node", {{"name", "mixBowl"}}).lines();
    ASSERT_FALSE(bowl.empty());
    EXPECT_EQ(bowl.front().get<double>("x"), -600) << bowl.front();
    EXPECT_FALSE(run.trace.where("missing-asset").any());
}

INSTANTIATE_TEST_SUITE_P(Dishes, FillingScriptTest,
                         ::testing::Values(ScriptCase{"kitchen_to_pani_puri.script", "PaniPuri"},
                                           ScriptCase{"kitchen_to_dahi_puri.script", "DahiPuri"},
                                           ScriptCase{"kitchen_to_sev_puri.script", "SevPuri"}),
                         [](const ::testing::TestParamInfo<ScriptCase>& info) {
                             // The scene name becomes the test's suffix, so it must be unique and
                             // hold only letters, digits or underscores.
                             return std::string(info.param.scene);
                         });

#endif
