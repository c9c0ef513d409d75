#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#ifdef CHAAT_BINARY

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::size_t occurrences(const std::string& text, const std::string& fragment) {
    std::size_t n = 0;
    for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1))
        ++n;
    return n;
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
    const std::string base = "/tmp/chaat-pani-script-" + std::to_string(::getpid());
    {
        std::ofstream script(base + ".script");
        script << "include " CHAAT_TEST_DATA "/../../scripts/stretches/" << c.script << "\n";
    }
    const std::string command = std::string(CHAAT_BINARY) + " --headless --seed 7 --settings " +
                                base + ".settings --script " + base + ".script --trace " + base +
                                ".trace 2>" + base + ".err";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << readFile(base + ".err");

    const std::string trace = readFile(base + ".trace");
    const auto entered = trace.find("\"ev\":\"scene\",\"name\":\"PaniPuri\"");
    ASSERT_NE(entered, std::string::npos);
    const std::string lines = trace.substr(entered);
    EXPECT_EQ(occurrences(lines, "\"stepIndex\":12,"), c.waterStarts);
    // After the third pour the reset button is parked off screen.
    const auto reset = lines.find("\"ev\":\"node\",\"name\":\"resetButton\"");
    ASSERT_NE(reset, std::string::npos);
    EXPECT_EQ(lines.compare(lines.find("\"x\":", reset), 10, "\"x\":2000,\""), 0)
        << lines.substr(reset, 120);
    EXPECT_NE(lines.find("\"ev\":\"node\",\"name\":\"taskLabel\",\"image\":\"Tap to Eat...\""),
              std::string::npos);
    EXPECT_NE(lines.find("\"stepIndex\":50,"), std::string::npos);
    EXPECT_EQ(trace.find("\"ev\":\"missing-asset\""), std::string::npos);
    for (const char* suffix : {".script", ".trace", ".settings", ".err"})
        ::unlink((base + suffix).c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Pani, PaniScriptTest,
    ::testing::Values(ScriptCase{"Straight", "pani_puri_to_tap_to_eat.script", 1},
                      ScriptCase{"WithARestart", "pani_puri_restart_to_tap_to_eat.script", 2}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

#endif
