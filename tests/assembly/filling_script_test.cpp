#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/headless_program.h"

#ifdef CHAAT_BINARY

namespace {

constexpr const char* kStretches = CHAAT_TEST_DATA "/../../scripts/stretches/";

struct ScriptCase {
    const char* kitchenScript;
    const char* scene;
};

}  // namespace

class FillingScriptTest : public ::testing::TestWithParam<ScriptCase> {};

// Launch, the puri kitchen, then the filling course of the dish, headless, until the mixing
// bowl has left the table for the dish's own course.
TEST_P(FillingScriptTest, PlaysFromLaunchUntilTheMixingBowlHasLeft) {
    const ScriptCase& c = GetParam();
    const harness::ProgramFiles files("assembly-script");
    {
        std::ofstream script(files.script());
        script
            << "include " << kStretches << c.kitchenScript << "\n"
            << "include " << kStretches << "filling.script\n"
            << "# The portion goes home, the praise plays and the bowl slides away to the left.\n"
            << "wait 4\ndump mixBowl\n";
    }
    const harness::ProgramRun run = harness::playHeadless(files, files.script(), 7);
    ASSERT_NE(run.exitCode, -1);
    EXPECT_EQ(run.exitCode, 0) << run.errors;

    const std::string& lines = run.trace;
    EXPECT_NE(lines.find(std::string("\"ev\":\"scene\",\"name\":\"") + c.scene + "\""),
              std::string::npos);
    const auto bowl = lines.find("\"ev\":\"node\",\"name\":\"mixBowl\"");
    ASSERT_NE(bowl, std::string::npos);
    EXPECT_EQ(lines.compare(lines.find("\"x\":", bowl), 10, "\"x\":-600,\""), 0)
        << lines.substr(bowl, 120);
    EXPECT_EQ(lines.find("\"ev\":\"missing-asset\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Dishes, FillingScriptTest,
                         ::testing::Values(ScriptCase{"kitchen_to_pani_puri.script", "PaniPuri"},
                                           ScriptCase{"kitchen_to_dahi_puri.script", "DahiPuri"},
                                           ScriptCase{"kitchen_to_sev_puri.script", "SevPuri"}),
                         [](const ::testing::TestParamInfo<ScriptCase>& info) {
                             return std::string(info.param.scene);
                         });

#endif
