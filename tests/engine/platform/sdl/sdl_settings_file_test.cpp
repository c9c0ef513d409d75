/*
 * Checks how settings are kept in a file: what a write replaces, what it refuses to touch and what
 * it leaves in the folder. Most tests lay out files, folders or links in the scratch folder, open
 * the path through openSettingsFile(), change a value and flush, then compare both the file and
 * the folder's list of names. Two of them fork a writer and kill it part way, to see what an
 * interrupted write leaves. The last test looks at the default path and needs no scratch folder.
 */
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

namespace fs = std::filesystem;

using SettingsFileTest = EngineTest;

// Lists names one level deep, as a set because a directory is read in no particular order.
// Comparing the whole set also catches a stray temporary file, which a check for single names
// would miss.
std::set<std::string> folderContents(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename());
    return names;
}

// One whole round of opening, changing and writing; the result is flush()'s own report of whether
// the file was written.
bool writeSoundOff(const fs::path& path) {
    eng::Settings s(eng::openSettingsFile(path.string()), eng::trace());
    s.setBool("SoundOn", false);
    return s.flush();
}

void writeText(const fs::path& path, const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the text is in the
    // file before the caller goes on.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

TEST_F(SettingsFileTest, AFolderInTheWayMakesFlushFailAndLeavesNothingBehind) {
    const auto path = scratch / "taken";
    // The folder is given something inside, so the test can tell that it was neither emptied nor
    // replaced.
    fs::create_directories(path / "inside");
    eng::Settings s(eng::openSettingsFile(path.string()), eng::trace());
    s.setBool("SoundOn", true);
    EXPECT_FALSE(s.flush());
    // The failed write must also clear up after itself: no temporary may be left beside the
    // folder.
    EXPECT_EQ(folderContents(scratch), (std::set<std::string>{"taken"}));
    EXPECT_EQ(folderContents(path), (std::set<std::string>{"inside"}));
}

TEST_F(SettingsFileTest, AKilledWriterLeavesTheOldOrTheNewFileNeverAPiece) {
    fs::create_directories(scratch / "crash");
    const auto path = scratch / "crash" / "settings.txt";
    // Long keys so that a write takes long enough to be interrupted part way.
    std::string big(4096, 'k');
    // The exact file expected: 16 lines in key order, all with the same value. With false a line
    // is 4096 + 1 + 1 + 5 + 1 = 4104 bytes, 65664 in all; with true it is 65648. A file mixing the
    // two values matches neither text and so counts as a piece.
    const auto contents = [&](bool v) {
        std::string out;
        for (char c = 'a'; c <= 'p'; ++c) {
            out += big + c + "=" + (v ? "true" : "false") + "\n";
        }
        return out;
    };
    {
        // The scope ends this writer before the first fork, so the children start from a complete
        // old file.
        eng::Settings s(eng::openSettingsFile(path.string()), eng::trace());
        for (char c = 'a'; c <= 'p'; ++c) s.setBool(big + c, false);
        ASSERT_TRUE(s.flush());
    }
    const std::string oldText = contents(false), newText = contents(true);
    // The different delays let the kill fall at different stages, from before the child's first
    // write to after many of them.
    for (int delayMicros : {0, 200, 1000, 3000, 7000, 15000}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop. It ends only by the parent's SIGKILL, so it cannot run
        // on into the checks below or the tests that follow.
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
        // Reads race with the child's flushes on purpose, and stop at the first text that is
        // neither version.
        for (int i = 0; i < 50 && whole; ++i) {
            const std::string seen = readFile(path.string());
            whole = seen == oldText || seen == newText;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Read again after waitpid, when the child is surely gone and nothing can change the file
        // any more.
        const std::string text = readFile(path.string());
        EXPECT_TRUE(whole) << "read part of a file while it was written";
        EXPECT_TRUE(text == oldText || text == newText)
            << "after " << delayMicros << " us the file holds " << text.size() << " bytes";
    }
}

TEST_F(SettingsFileTest, OnlyTheTemporariesTheWriterMakesAreClearedByTheNextWrite) {
    fs::create_directories(scratch);
    const fs::path path = scratch / "settings.txt";
    // Where each kill falls is up to timing, so these rounds may leave temporaries or none; that
    // is why one is also written by hand below.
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
    // One left for certain, and the user's own files, some of them named much alike, which stay.
    writeText(scratch / ".settings.txt.chaat-Ab12Cd.tmp", "half a write");
    // Near misses of the form .settings.txt.chaat-, six letters or digits, .tmp. One has five
    // characters, one another file's name, one a hyphen among the six, one a shortened ending and
    // one no leading dot. A looser match would delete one of them.
    const std::set<std::string> notOurs = {
        "settings.txt.backup",
        "settings.txt.OLD123",
        "settings.txt.Ab12Cd",
        ".bashrc",
        ".zshenv",
        ".settings.txt.chaat-Ab12C.tmp",
        ".other.txt.chaat-Ab12Cd.tmp",
        ".settings.txt.chaat-Ab-2Cd.tmp",
        ".settings.txt.chaat-Ab12Cd.tm",
        "settings.txt.chaat-Ab12Cd.tmp",
    };
    for (const std::string& name : notOurs) writeText(scratch / name, "keep");
    // A folder and a link of the temporaries' form stay too, and so does what the link names.
    fs::create_directory(scratch / ".settings.txt.chaat-Zz99Zz.tmp");
    // The link's target lies in a folder of its own, so following the link instead of leaving it
    // would show as a lost or changed file there.
    fs::create_directories(scratch / "elsewhere");
    writeText(scratch / "elsewhere" / "precious", "keep");
    fs::create_symlink("elsewhere/precious", scratch / ".settings.txt.chaat-Yy88Yy.tmp");

    ASSERT_TRUE(writeSoundOff(path));
    std::set<std::string> expected = notOurs;
    // The handmade Ab12Cd temporary is not in the list, nor is any left by the killed children: a
    // single successful write has to clear them all.
    expected.insert({"settings.txt", ".settings.txt.chaat-Zz99Zz.tmp",
                     ".settings.txt.chaat-Yy88Yy.tmp", "elsewhere"});
    EXPECT_EQ(folderContents(scratch), expected);
    for (const std::string& name : notOurs) EXPECT_EQ(readFile((scratch / name).string()), "keep");
    EXPECT_EQ(readFile((scratch / "elsewhere" / "precious").string()), "keep");
    EXPECT_EQ(readFile(path.string()), "SoundOn=false\n");
}

TEST_F(SettingsFileTest, AFolderOrAPathEndingInASlashIsNeverWrittenAndItsFilesStay) {
    const fs::path home = scratch / "home";
    fs::create_directories(home);
    for (const char* dotfile : {".bashrc", ".zshenv", ".abcdef"}) writeText(home / dotfile, "mine");
    // The same folder with and without the slash at its end; both spellings must be refused.
    for (const std::string& path : {home.string() + "/", home.string()}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(eng::settingsPathNamesAFolder(path));
        EXPECT_TRUE(eng::whySettingsCannotBeKept(path).has_value());
        EXPECT_FALSE(writeSoundOff(path));
        EXPECT_EQ(folderContents(home), (std::set<std::string>{".abcdef", ".bashrc", ".zshenv"}));
    }
    // A name inside the folder is not taken for a folder, even when it starts with a dot.
    EXPECT_FALSE(eng::settingsPathNamesAFolder((home / ".bashrc").string()));
}

TEST_F(SettingsFileTest, AFileThatIsNotASettingsFileIsNeverReplaced) {
    struct Case {
        const char* name;
        std::string text;
        fs::perms perms;
        const char* why;
    };
    const std::string latex = "\\documentclass{article}\n\\usepackage[margin=1in]{geometry}\n";
    // Each line is 13 bytes, so the loop stops at 80660 lines, or 1048580 bytes, just past 1 MiB.
    // Every line is a valid setting, which leaves size as the only ground for refusal.
    const std::string manySettings = [] {
        std::string text;
        while (text.size() <= (std::size_t{1} << 20)) text += "SoundOn=true\n";
        return text;
    }();
    constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read;
    constexpr fs::perms kWritable = kReadOnly | fs::perms::owner_write;
    // thesis.tex is both read-only and not settings, and read-only is the reason expected. In
    // half.txt one bad value is enough to refuse the whole file.
    const Case cases[] = {
        {"thesis.tex", latex, kReadOnly, "it is read-only"},
        {"notes.txt", latex, kWritable, "it holds lines that are not settings"},
        {"half.txt", "SoundOn=true\nSoundOn=maybe\n", kWritable,
         "it holds lines that are not settings"},
        {"pinned.txt", "SoundOn=false\n", kReadOnly, "it is read-only"},
        {"big.txt", manySettings, kWritable, "it is larger than a settings file"},
    };
    fs::create_directories(scratch);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = scratch / c.name;
        const fs::path neighbour = scratch / (std::string(c.name) + ".backup");
        // Written before the permissions are set, since a read-only file could not then be opened
        // for writing by an ordinary user.
        writeText(path, c.text);
        writeText(neighbour, "the user's own");
        fs::permissions(path, c.perms);
        EXPECT_EQ(eng::whySettingsCannotBeKept(path.string()), c.why);
        EXPECT_FALSE(writeSoundOff(path));
        EXPECT_EQ(readFile(path.string()), c.text);
        EXPECT_EQ(fs::status(path).permissions(), c.perms);
        EXPECT_EQ(readFile(neighbour.string()), "the user's own");
    }
    // Each case puts down its file and a neighbour, so five cases make ten names; an eleventh
    // would be a leftover temporary.
    EXPECT_EQ(folderContents(scratch).size(), 2 * std::size(cases));
}

TEST_F(SettingsFileTest, ASettingsFileOrNoneAtAllIsWritten) {
    fs::create_directories(scratch);
    // Besides a missing and an empty file, this takes one edited by hand: a CRLF ending, blank
    // lines and no newline at the end must not make it look foreign.
    const struct {
        const char* name;
        const char* text;  // null: no file yet
    } cases[] = {
        {"none.txt", nullptr},
        {"empty.txt", ""},
        {"ours.txt", "Hints=true\nSoundOn=true\n"},
        {"edited.txt", "SoundOn=true\r\n\n  \nHints=false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = scratch / c.name;
        if (c.text) writeText(path, c.text);
        EXPECT_EQ(eng::whySettingsCannotBeKept(path.string()), std::nullopt);
        ASSERT_TRUE(writeSoundOff(path));
        // Searches for the line rather than comparing the whole text, because some of the files
        // hold another setting too.
        EXPECT_NE(readFile(path.string()).find("SoundOn=false\n"), std::string::npos);
    }
}

TEST_F(SettingsFileTest, ALinkAtThePathIsReplacedAndTheFileItNamesIsLeftAlone) {
    fs::create_directories(scratch / "real");
    fs::create_directories(scratch / "links");
    const fs::path target = scratch / "real" / "kept.txt";
    writeText(target, "SoundOn=true\n");
    fs::create_symlink("../real/kept.txt", scratch / "links" / "first");
    fs::create_symlink("first", scratch / "links" / "settings.txt");  // a chain of two
    const fs::path path = scratch / "links" / "settings.txt";

    // The path leads through first to kept.txt. Only the link at the path itself gives way to a
    // file; the second link and the file at the end stay as they were.
    ASSERT_TRUE(writeSoundOff(path));
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(readFile(path.string()), "SoundOn=false\n");
    EXPECT_TRUE(fs::is_symlink(scratch / "links" / "first"));
    EXPECT_EQ(readFile(target.string()), "SoundOn=true\n");
    EXPECT_EQ(folderContents(scratch / "real"), (std::set<std::string>{"kept.txt"}));
    EXPECT_EQ(folderContents(scratch / "links"), (std::set<std::string>{"first", "settings.txt"}));

    // A link to a file that is not a settings file is not even replaced.
    const fs::path passwd = scratch / "real" / "passwd";
    writeText(passwd, "root:x:0:0:root:/root:/bin/bash\n");
    fs::create_symlink("../real/passwd", scratch / "links" / "planted");
    // Here the contents behind the link decide: they are not settings, so the write is refused and
    // the link stays.
    EXPECT_FALSE(writeSoundOff(scratch / "links" / "planted"));
    EXPECT_TRUE(fs::is_symlink(scratch / "links" / "planted"));
    EXPECT_EQ(readFile(passwd.string()), "root:x:0:0:root:/root:/bin/bash\n");
}

TEST_F(SettingsFileTest, ADanglingLinkOrAMissingFolderMakesNoFolder) {
    fs::create_directories(scratch / "links");
    // The link is replaced by the file; the folder it named is not made.
    fs::create_symlink("../nowhere/deeper/later.txt", scratch / "links" / "dangling");
    ASSERT_TRUE(writeSoundOff(scratch / "links" / "dangling"));
    EXPECT_FALSE(fs::is_symlink(scratch / "links" / "dangling"));
    EXPECT_EQ(readFile((scratch / "links" / "dangling").string()), "SoundOn=false\n");
    // Writing through the link would have needed this folder; its absence shows that the file was
    // put in the link's own place.
    EXPECT_FALSE(fs::exists(scratch / "nowhere"));

    // Two levels are missing, and neither may be made by the attempt.
    const fs::path inMissingFolder = scratch / "new" / "folder" / "settings.txt";
    EXPECT_EQ(eng::whySettingsCannotBeKept(inMissingFolder.string()), "its folder does not exist");
    EXPECT_FALSE(writeSoundOff(inMissingFolder));
    EXPECT_FALSE(fs::exists(scratch / "new"));
}

TEST_F(SettingsFileTest, ALinkThatLoopsIsNotWrittenAndNothingChanges) {
    fs::create_directories(scratch);
    // The two links name each other, so following either one never reaches a file.
    fs::create_symlink("b", scratch / "a");
    fs::create_symlink("a", scratch / "b");
    EXPECT_FALSE(writeSoundOff(scratch / "a"));
    EXPECT_EQ(folderContents(scratch), (std::set<std::string>{"a", "b"}));
}

TEST_F(SettingsFileTest, APipeOrAHugeFileInItsPlaceReadsAsNoSettingsAndStays) {
    fs::create_directories(scratch);
    // Opening a pipe for reading normally waits until someone opens it for writing, and here
    // nobody does. The watchdog below is there for a read that hangs.
    const fs::path pipe = scratch / "pipe.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path huge = scratch / "huge.txt";
    writeText(huge, "SoundOn=false\n");
    fs::resize_file(huge, std::uintmax_t{512} << 20);  // sparse: costs no disk
    const fs::path justOver = scratch / "over.txt";
    // The settings line is 14 bytes and the filler 1048576 - 13, which makes 1048577 in all: one
    // byte over 1 MiB.
    writeText(justOver, "SoundOn=false\n" + std::string((1 << 20) - 13, '#'));
    const fs::path folder = scratch / "folder.txt";
    fs::create_directory(folder);

    Watchdog watchdog("reading settings from a pipe");
    for (const fs::path& path : {pipe, huge, justOver, folder}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(eng::openSettingsFile(path.string())->read());
        eng::Settings s(eng::openSettingsFile(path.string()), eng::trace());
        // The two oversized files begin with SoundOn=false, so getting true means that the default
        // passed in was used and nothing was taken from them.
        EXPECT_TRUE(s.getBool("SoundOn", true));
        EXPECT_FALSE(writeSoundOff(path));
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
    // The sizes are checked again because a refused write must not cut the files short either.
    EXPECT_EQ(fs::file_size(huge), std::uintmax_t{512} << 20);
    EXPECT_EQ(fs::file_size(justOver), (std::uintmax_t{1} << 20) + 1);
    EXPECT_EQ(folderContents(scratch),
              (std::set<std::string>{"pipe.txt", "huge.txt", "over.txt", "folder.txt"}));
}

TEST(SettingsPathTest, DefaultPathIsInTheUsersDataFolder) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    // Copied at once: the pointer from getenv may no longer hold the old value after the setenv
    // and unsetenv calls below.
    const std::string keep = savedXdg ? savedXdg : "";
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-here", 1);
    EXPECT_EQ(eng::defaultSettingsPath(), "/tmp/xdg-here/chaat-corner/settings.txt");
    // The path alone is not enough: its folder has to exist as well, since a write does not make
    // missing folders.
    EXPECT_TRUE(fs::is_directory("/tmp/xdg-here/chaat-corner"));
    ::unsetenv("XDG_DATA_HOME");
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : ".";
    EXPECT_EQ(eng::defaultSettingsPath(), home + "/.local/share/chaat-corner/settings.txt");
    // Puts the variable back for later tests in this process. If it was not set at the start, the
    // unsetenv above has already restored that.
    if (savedXdg) ::setenv("XDG_DATA_HOME", keep.c_str(), 1);
}

}  // namespace
