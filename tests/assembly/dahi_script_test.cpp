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

}  // namespace

// The whole road of a Dahi Puri, headless through the game's binary, until the eating begins.
TEST(DahiScript, PlaysFromLaunchToTheTapToEatPopUp) {
    const std::string base = "/tmp/chaat-dahi-script-" + std::to_string(::getpid());
    const std::string command = std::string(CHAAT_BINARY) + " --headless --seed 5 --settings " +
                                base +
                                ".settings --script " CHAAT_TEST_DATA
                                "/../../scripts/stretches/dahi_puri_to_tap_to_eat.script --trace " +
                                base + ".trace 2>" + base + ".err";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << readFile(base + ".err");

    const std::string lines = readFile(base + ".trace");
    EXPECT_NE(lines.find("\"ev\":\"scene\",\"name\":\"DahiPuri\""), std::string::npos);
    EXPECT_NE(lines.find("\"ev\":\"step\",\"stepIndex\":39"), std::string::npos);
    EXPECT_NE(lines.find("\"name\":\"taskLabel\",\"image\":\"Tap to Eat...\""), std::string::npos);
    EXPECT_EQ(lines.find("\"ev\":\"missing-asset\""), std::string::npos);
    for (const char* suffix : {".trace", ".settings", ".err"}) ::unlink((base + suffix).c_str());
}

#endif
