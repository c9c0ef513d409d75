// The game writing its setting over and over, killed at random moments: the settings file
// always holds a whole text, and what a kill leaves beside it is only a temporary of the one
// form the next write clears. `make settings-kills` runs a thousand kills
// (CHAAT_SETTINGS_KILLS sets how many; the test suite runs a few).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/text_file.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int killsToMake() {
    const char* asked = std::getenv("CHAAT_SETTINGS_KILLS");
    return asked && std::atoi(asked) > 0 ? std::atoi(asked) : 8;
}

// Launch, the quickest way into the kitchen, then the music switched off and on again, one
// write of the setting a switch, a hundred times.
std::string togglingScript() {
    std::string text = harness::readFile(CHAAT_SOURCE_DIR "/scripts/stretches/quick_front.script");
    text += "tap dishButton3\nuntil scene PlayArea\n";
    for (int i = 0; i < 100; ++i) {
        text +=
            "until touch on within 10\ntap settingButton\nwait 0.1\n"
            "until touch on within 3\ntap musicButton\nwait 1.5\n";
    }
    return text;
}

class SettingsKills : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("chaat-kills-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "settings");
        std::ofstream(dir_ / "toggles.script") << togglingScript();
        std::ofstream(settings()) << "SoundOn=false\n";
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string settings() const { return (dir_ / "settings" / "settings.txt").string(); }

    pid_t start() const {
        const std::string script = (dir_ / "toggles.script").string();
        const std::string path = settings();
        std::vector<const char*> args = {CHAAT_BINARY, "--headless",   "--settings", path.c_str(),
                                         "--script",   script.c_str(), nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        pid_t child = -1;
        const int spawned = posix_spawn(&child, CHAAT_BINARY, &quiet, nullptr,
                                        const_cast<char* const*>(args.data()), environ);
        posix_spawn_file_actions_destroy(&quiet);
        return spawned == 0 ? child : -1;
    }

    // The names beside the settings file: each must be a temporary the next write clears.
    std::vector<std::string> leftBeside() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_ / "settings")) {
            if (e.path().filename() != "settings.txt") names.push_back(e.path().filename());
        }
        return names;
    }

    fs::path dir_;
};

TEST_F(SettingsKills, AKilledGameLeavesAWholeFileAndOnlyTemporariesTheNextWriteClears) {
    // One whole run first: how long the game takes to make its hundred writes.
    const Clock::time_point begun = Clock::now();
    const pid_t whole = start();
    ASSERT_GT(whole, 0);
    int status = 0;
    ::waitpid(whole, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto runMicros =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - begun).count();

    const std::regex temporary(R"(\.settings\.txt\.chaat-[A-Za-z0-9]{6}\.tmp)");
    std::mt19937 random(27);
    std::uniform_int_distribution<long> moment(0, runMicros);
    const int kills = killsToMake();
    int leftATemporary = 0;
    for (int i = 0; i < kills; ++i) {
        const pid_t child = start();
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string text = harness::readFile(settings());
        ASSERT_TRUE(text == "SoundOn=true\n" || text == "SoundOn=false\n")
            << "kill " << i << " left " << text.size() << " bytes: '" << text << "'";
        const std::vector<std::string> left = leftBeside();
        ASSERT_LE(left.size(), 1u) << "kill " << i;
        for (const std::string& name : left) {
            ASSERT_TRUE(std::regex_match(name, temporary)) << "kill " << i << " left " << name;
            ASSERT_TRUE(fs::is_regular_file(dir_ / "settings" / name)) << name;
            ++leftATemporary;
        }
    }
    // The next write clears whatever the last kill left.
    const pid_t last = start();
    ASSERT_GT(last, 0);
    ::waitpid(last, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(leftBeside().empty());
    std::cout << kills << " kills in runs of " << runMicros / 1000 << " ms, " << leftATemporary
              << " of them in the middle of a write (a temporary left); every file whole\n";
}

}  // namespace
