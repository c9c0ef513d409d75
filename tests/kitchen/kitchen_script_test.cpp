#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#ifdef CHAAT_BINARY

namespace {

struct ScriptCase {
    const char* script;
    const char* scene;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

class KitchenScriptTest : public ::testing::TestWithParam<ScriptCase> {};

// The kitchen scripts play the game from launch to the dish's assembly scene, headless.
TEST_P(KitchenScriptTest, PlaysFromLaunchToTheAssemblyScene) {
    const ScriptCase& c = GetParam();
    const std::string base = "/tmp/chaat-kitchen-script-" + std::to_string(::getpid());
    const std::string trace = base + ".trace";
    const std::string command = std::string(CHAAT_BINARY) + " --headless --seed 7 --settings " +
                                base + ".settings --script " +
                                CHAAT_TEST_DATA "/../../scripts/stretches/" + c.script +
                                " --trace " + trace + " 2>" + base + ".err";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << readFile(base + ".err");
    const std::string lines = readFile(trace);
    EXPECT_NE(lines.find(std::string("\"ev\":\"scene\",\"name\":\"") + c.scene + "\""),
              std::string::npos);
    EXPECT_EQ(lines.find("\"ev\":\"missing-asset\""), std::string::npos);
    for (const char* suffix : {".trace", ".settings", ".err"}) ::unlink((base + suffix).c_str());
}

INSTANTIATE_TEST_SUITE_P(Dishes, KitchenScriptTest,
                         ::testing::Values(ScriptCase{"kitchen_to_pani_puri.script", "PaniPuri"},
                                           ScriptCase{"kitchen_to_dahi_puri.script", "DahiPuri"},
                                           ScriptCase{"kitchen_to_sev_puri.script", "SevPuri"}));

#endif
