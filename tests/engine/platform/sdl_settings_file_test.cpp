// The settings file as the desktop keeps it, against what a killed writer, a link, a pipe or
// a huge file leaves in its place.
#include "engine/platform/sdl/sdl_settings_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/settings.h"
#include "support/watchdog.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives each test an empty folder. The process id in its name keeps test processes that run side
// by side apart, and SetUp clears first because a killed run never reached TearDown and its id can
// come round again.
class SettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("chaat-settings-file-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::set<std::string> folderContents(const fs::path& folder) const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename());
        return names;
    }

    // Goes through a fresh Settings object, so nothing held by an earlier one takes part; false
    // means that the flush failed.
    static bool writeSoundOff(const fs::path& path) {
        eng::Settings s(eng::openSettingsFile(path.string()));
        s.setBool("SoundOn", false);
        return s.flush();
    }

    fs::path dir_;
};

TEST_F(SettingsFile, TemporariesThatAKilledWriterLeftAreClearedByTheNextWrite) {
    const fs::path path = dir_ / "settings.txt";
    // The delays spread the kill over different moments of the child's writing; with 0 it may not
    // have written at all.
    for (int delayMicros : {0, 300, 1000, 3000}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop, so it cannot run on into the parent's checks. The
        // parent waits for its death before going on, since a writer still alive could add files
        // later.
        if (child == 0) {
            eng::Settings s(eng::openSettingsFile(path.string()));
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
    std::ofstream(dir_ / "settings.txt.Ab12Cd") << "half a write";
    // Each name misses the pattern in one way: three characters after the dot, five, another
    // file's name, and a hyphen among the six.
    const std::set<std::string> notOurs = {"settings.txt.bak", "settings.txt.Ab12C",
                                           "other.txt.Ab12Cd", "settings.txt.Ab-2Cd"};
    for (const std::string& name : notOurs) std::ofstream(dir_ / name) << "keep";
    // This name fits the pattern, but a folder is not a leftover write and stays.
    fs::create_directory(dir_ / "settings.txt.Zz99Zz");

    ASSERT_TRUE(writeSoundOff(path));
    std::set<std::string> expected = notOurs;
    expected.insert({"settings.txt", "settings.txt.Zz99Zz"});
    EXPECT_EQ(folderContents(dir_), expected);
    EXPECT_EQ(readFile(path), "SoundOn=false\n");
}

TEST_F(SettingsFile, ALinkIsWrittenThroughToTheFileItNamesAndStaysALink) {
    fs::create_directories(dir_ / "real");
    fs::create_directories(dir_ / "links");
    const fs::path target = dir_ / "real" / "kept.txt";
    std::ofstream(target) << "SoundOn=true\n";
    // A relative link counts from the folder that holds it, so it has to be resolved from links,
    // not from the working directory.
    fs::create_symlink("../real/kept.txt", dir_ / "links" / "first");
    fs::create_symlink("first", dir_ / "links" / "settings.txt");  // a chain of two
    const fs::path path = dir_ / "links" / "settings.txt";

    ASSERT_TRUE(writeSoundOff(path));
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_TRUE(fs::is_symlink(dir_ / "links" / "first"));
    EXPECT_EQ(readFile(target), "SoundOn=false\n");
    EXPECT_EQ(folderContents(dir_ / "real"), (std::set<std::string>{"kept.txt"}));

    // A link to a file not written yet makes that file.
    fs::create_symlink("../real/later.txt", dir_ / "links" / "dangling");
    ASSERT_TRUE(writeSoundOff(dir_ / "links" / "dangling"));
    EXPECT_EQ(readFile(dir_ / "real" / "later.txt"), "SoundOn=false\n");
}

TEST_F(SettingsFile, ALinkThatLoopsIsNotWrittenAndNothingChanges) {
    // a names b and b names a, so following them never reaches a file.
    fs::create_symlink("b", dir_ / "a");
    fs::create_symlink("a", dir_ / "b");
    EXPECT_FALSE(writeSoundOff(dir_ / "a"));
    EXPECT_EQ(folderContents(dir_), (std::set<std::string>{"a", "b"}));
}

TEST_F(SettingsFile, APipeOrAHugeFileInItsPlaceReadsAsNoSettings) {
    // Opening a pipe for reading normally waits for a writer, and none comes here; the watchdog is
    // there for a read that hangs.
    const fs::path pipe = dir_ / "pipe.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path huge = dir_ / "huge.txt";
    std::ofstream(huge) << "SoundOn=false\n";
    fs::resize_file(huge, std::uintmax_t{512} << 20);  // sparse: costs no disk
    const fs::path justOver = dir_ / "over.txt";
    // The line is 14 bytes, so the file holds 14 + 1048576 - 13 = 1048577 bytes, one over 1 MiB.
    std::ofstream(justOver) << "SoundOn=false\n" << std::string((1 << 20) - 13, '#');
    const fs::path folder = dir_ / "folder.txt";
    fs::create_directory(folder);

    Watchdog watchdog("reading settings from a pipe");
    for (const fs::path& path : {pipe, huge, justOver, folder}) {
        EXPECT_FALSE(eng::openSettingsFile(path.string())->read()) << path;
        eng::Settings s(eng::openSettingsFile(path.string()));
        // The two oversized files begin with SoundOn=false, so true can only be the default.
        EXPECT_TRUE(s.getBool("SoundOn", true)) << path;
    }
    // The next write replaces the pipe by a settings file.
    ASSERT_TRUE(writeSoundOff(pipe));
    EXPECT_EQ(eng::openSettingsFile(pipe.string())->read(), "SoundOn=false\n");
}

}  // namespace
