#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#ifdef CHAAT_BINARY

namespace {

constexpr const char* kStretches = CHAAT_TEST_DATA "/../../scripts/stretches/";

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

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
    const std::string base = "/tmp/chaat-assembly-script-" + std::to_string(::getpid());
    {
        std::ofstream script(base + ".script");
        script
            << "include " << kStretches << c.kitchenScript << "\n"
            << "include " << kStretches << "filling.script\n"
            << "# The portion goes home, the praise plays and the bowl slides away to the left.\n"
            << "wait 4\ndump mixBowl\n";
    }
    const std::string command = std::string(CHAAT_BINARY) + " --headless --seed 7 --settings " +
                                base + ".settings --script " + base + ".script --trace " + base +
                                ".trace 2>" + base + ".err";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << readFile(base + ".err");

    const std::string lines = readFile(base + ".trace");
    EXPECT_NE(lines.find(std::string("\"ev\":\"scene\",\"name\":\"") + c.scene + "\""),
              std::string::npos);
    const auto bowl = lines.find("\"ev\":\"node\",\"name\":\"mixBowl\"");
    ASSERT_NE(bowl, std::string::npos);
    EXPECT_EQ(lines.compare(lines.find("\"x\":", bowl), 10, "\"x\":-600,\""), 0)
        << lines.substr(bowl, 120);
    EXPECT_EQ(lines.find("\"ev\":\"missing-asset\""), std::string::npos);
    for (const char* suffix : {".script", ".trace", ".settings", ".err"})
        ::unlink((base + suffix).c_str());
}

INSTANTIATE_TEST_SUITE_P(Dishes, FillingScriptTest,
                         ::testing::Values(ScriptCase{"kitchen_to_pani_puri.script", "PaniPuri"},
                                           ScriptCase{"kitchen_to_dahi_puri.script", "DahiPuri"},
                                           ScriptCase{"kitchen_to_sev_puri.script", "SevPuri"}),
                         [](const ::testing::TestParamInfo<ScriptCase>& info) {
                             return std::string(info.param.scene);
                         });

#endif
