#include "engine/platform/sdl/sdl_settings_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/settings.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/text_file.h"
#include "tests/support/watchdog.h"

using harness::readFile;

namespace {

using SettingsFileTest = EngineTest;

std::set<std::string> folderContents(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.insert(e.path().filename());
    return names;
}

bool writeSoundOff(const std::filesystem::path& path) {
    eng::Settings s(eng::openSettingsFile(path.string()), eng::trace());
    s.setBool("SoundOn", false);
    return s.flush();
}

TEST_F(SettingsFileTest, AFolderInTheWayMakesFlushFailAndLeavesNothingBehind) {
    const auto path = scratch / "taken";
    std::filesystem::create_directories(path / "inside");
    eng::Settings s(eng::openSettingsFile(path.string()), eng::trace());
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
        eng::Settings s(eng::openSettingsFile(path.string()), eng::trace());
        for (char c = 'a'; c <= 'p'; ++c) s.setBool(big + c, false);
        ASSERT_TRUE(s.flush());
    }
    const std::string oldText = contents(false), newText = contents(true);
    for (int delayMicros : {0, 200, 1000, 3000, 7000, 15000}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            eng::Settings s(eng::openSettingsFile(path.string()), eng::trace());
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

TEST_F(SettingsFileTest, TemporariesThatAKilledWriterLeftAreClearedByTheNextWrite) {
    std::filesystem::create_directories(scratch);
    const std::filesystem::path path = scratch / "settings.txt";
    for (int delayMicros : {0, 300, 1000, 3000}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            eng::Settings s(eng::openSettingsFile(path.string()), eng::trace());
            for (bool v = true;; v = !v) {
                s.setBool("SoundOn", v);
                s.flush();
            }
        }
        ::usleep(static_cast<useconds_t>(delayMicros));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    // One left for certain, and names that only look alike, which stay.
    std::ofstream(scratch / "settings.txt.Ab12Cd") << "half a write";
    const std::set<std::string> notOurs = {"settings.txt.bak", "settings.txt.Ab12C",
                                           "other.txt.Ab12Cd", "settings.txt.Ab-2Cd"};
    for (const std::string& name : notOurs) std::ofstream(scratch / name) << "keep";
    std::filesystem::create_directory(scratch / "settings.txt.Zz99Zz");

    ASSERT_TRUE(writeSoundOff(path));
    std::set<std::string> expected = notOurs;
    expected.insert({"settings.txt", "settings.txt.Zz99Zz"});
    EXPECT_EQ(folderContents(scratch), expected);
    EXPECT_EQ(readFile(path.string()), "SoundOn=false\n");
}

TEST_F(SettingsFileTest, ALinkIsWrittenThroughToTheFileItNamesAndStaysALink) {
    std::filesystem::create_directories(scratch);
    std::filesystem::create_directories(scratch / "real");
    std::filesystem::create_directories(scratch / "links");
    const std::filesystem::path target = scratch / "real" / "kept.txt";
    std::ofstream(target) << "SoundOn=true\n";
    std::filesystem::create_symlink("../real/kept.txt", scratch / "links" / "first");
    std::filesystem::create_symlink("first", scratch / "links" / "settings.txt");  // a chain of two
    const std::filesystem::path path = scratch / "links" / "settings.txt";

    ASSERT_TRUE(writeSoundOff(path));
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_TRUE(std::filesystem::is_symlink(scratch / "links" / "first"));
    EXPECT_EQ(readFile(target.string()), "SoundOn=false\n");
    EXPECT_EQ(folderContents(scratch / "real"), (std::set<std::string>{"kept.txt"}));

    // A link to a file not written yet makes that file.
    std::filesystem::create_symlink("../real/later.txt", scratch / "links" / "dangling");
    ASSERT_TRUE(writeSoundOff(scratch / "links" / "dangling"));
    EXPECT_EQ(readFile((scratch / "real" / "later.txt").string()), "SoundOn=false\n");
}

TEST_F(SettingsFileTest, ALinkThatLoopsIsNotWrittenAndNothingChanges) {
    std::filesystem::create_directories(scratch);
    std::filesystem::create_symlink("b", scratch / "a");
    std::filesystem::create_symlink("a", scratch / "b");
    EXPECT_FALSE(writeSoundOff(scratch / "a"));
    EXPECT_EQ(folderContents(scratch), (std::set<std::string>{"a", "b"}));
}

TEST_F(SettingsFileTest, APipeOrAHugeFileInItsPlaceReadsAsNoSettings) {
    std::filesystem::create_directories(scratch);
    const std::filesystem::path pipe = scratch / "pipe.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::filesystem::path huge = scratch / "huge.txt";
    std::ofstream(huge) << "SoundOn=false\n";
    std::filesystem::resize_file(huge, std::uintmax_t{512} << 20);  // sparse: costs no disk
    const std::filesystem::path justOver = scratch / "over.txt";
    std::ofstream(justOver) << "SoundOn=false\n" << std::string((1 << 20) - 13, '#');
    const std::filesystem::path folder = scratch / "folder.txt";
    std::filesystem::create_directory(folder);

    Watchdog watchdog("reading settings from a pipe");
    for (const std::filesystem::path& path : {pipe, huge, justOver, folder}) {
        EXPECT_FALSE(eng::openSettingsFile(path.string())->read()) << path;
        eng::Settings s(eng::openSettingsFile(path.string()), eng::trace());
        EXPECT_TRUE(s.getBool("SoundOn", true)) << path;
    }
    // The next write replaces the pipe by a settings file.
    ASSERT_TRUE(writeSoundOff(pipe));
    EXPECT_EQ(eng::openSettingsFile(pipe.string())->read(), "SoundOn=false\n");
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
