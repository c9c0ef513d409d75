#include "engine/platform/sdl/sdl_settings_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/settings.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/text_file.h"

using harness::readFile;

namespace {

using SettingsFileTest = EngineTest;

TEST_F(SettingsFileTest, AFolderInTheWayMakesFlushFailAndLeavesNothingBehind) {
    const auto path = scratch / "taken";
    std::filesystem::create_directories(path / "inside");
    eng::Settings s(eng::openSettingsFile(path.string()));
    s.setBool("SoundOn", true);
    EXPECT_FALSE(s.flush());
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(scratch)) ++entries;
    EXPECT_EQ(entries, 1u);  // no temporary file left
}

TEST_F(SettingsFileTest, AKilledWriterLeavesTheOldOrTheNewFileNeverAPiece) {
    const auto path = scratch / "crash" / "settings.txt";
    // Long keys so that a write takes long enough to be interrupted part way.
    std::string big(4096, 'k');
    const auto contents = [&](bool v) {
        std::string out;
        for (char c = 'a'; c <= 'p'; ++c) {
            out += big + c + "=" + (v ? "true" : "false") + "\n";
        }
        return out;
    };
    {
        eng::Settings s(eng::openSettingsFile(path.string()));
        for (char c = 'a'; c <= 'p'; ++c) s.setBool(big + c, false);
        ASSERT_TRUE(s.flush());
    }
    const std::string oldText = contents(false), newText = contents(true);
    for (int delayMicros : {0, 200, 1000, 3000, 7000, 15000}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            eng::Settings s(eng::openSettingsFile(path.string()));
            for (bool v = true;; v = !v) {
                for (char c = 'a'; c <= 'p'; ++c) s.setBool(big + c, v);
                s.flush();
            }
        }
        ::usleep(static_cast<useconds_t>(delayMicros));
        // Whoever reads while the writer runs, and after it dies, sees a whole version.
        bool whole = true;
        for (int i = 0; i < 50 && whole; ++i) {
            const std::string seen = readFile(path.string());
            whole = seen == oldText || seen == newText;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string text = readFile(path.string());
        EXPECT_TRUE(whole) << "read part of a file while it was written";
        EXPECT_TRUE(text == oldText || text == newText)
            << "after " << delayMicros << " us the file holds " << text.size() << " bytes";
    }
}

TEST(SettingsPathTest, DefaultPathIsInTheUsersDataFolder) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const std::string keep = savedXdg ? savedXdg : "";
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-here", 1);
    EXPECT_EQ(eng::defaultSettingsPath(), "/tmp/xdg-here/chaat-corner/settings.txt");
    ::unsetenv("XDG_DATA_HOME");
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : ".";
    EXPECT_EQ(eng::defaultSettingsPath(), home + "/.local/share/chaat-corner/settings.txt");
    if (savedXdg) ::setenv("XDG_DATA_HOME", keep.c_str(), 1);
}

}  // namespace
