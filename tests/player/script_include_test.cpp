/*
 * Loads small scripts from a temporary folder and checks how `include` lines are expanded and how
 * a failed load is reported. The fixture writes the included files first; load() then writes the
 * top script and hands its path and text to script::loadScript. The tests compare the resulting
 * commands with the file and line each came from, or the error with the place it names. The
 * failures covered are unreadable files, cycles, wrong lines, and scripts that grow past the byte
 * limit or the line limit.
 */
#include "player/script_include.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "tests/support/watchdog.h"

namespace {

namespace fs = std::filesystem;

// A folder of small scripts: top.script includes parts/middle.script, which includes
// leaf.script beside it.
class ScriptInclude : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(dir / "parts");
        // The include stands between two commands, so a test can tell whether the leaf's lines
        // land between them or are gathered at one end.
        write("parts/middle.script", "wait 1\ninclude leaf.script\nquit\n");
        write("parts/leaf.script", "# the innermost\ntap 10,20\n");
    }
    void TearDown() override { fs::remove_all(dir); }

    // Replaces a file of the same name, which lets a test swap middle.script after SetUp. The
    // unnamed stream closes at the end of the statement, so the text is on disk before a load
    // reads it. The parent folder must already exist.
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(dir / name) << text;
    }
    // The text goes both to disk and to the loader: the path gives the folder that includes are
    // found from, and a script that includes ../top.script needs the file itself to be there.
    script::Script load(const std::string& text) const {
        write("top.script", text);
        return script::loadScript((dir / "top.script").string(), text);
    }

    // The process id keeps test processes that run at the same time out of each other's folder.
    // Tests within one process share the name, so TearDown has to empty it between them.
    const fs::path dir =
        fs::temp_directory_path() / ("chaat-include-" + std::to_string(::getpid()));
};

TEST_F(ScriptInclude, IncludedLinesRunInPlaceFoundFromTheIncludingScriptsFolder) {
    const script::Script s = load("at 0.5\ninclude parts/middle.script\ndump\n");
    ASSERT_TRUE(s.ok()) << s.errorFile << ":" << s.errorLine << ": " << s.error;
    using Kind = script::Command::Kind;
    ASSERT_EQ(s.commands.size(), 5u);
    const Kind kinds[] = {Kind::At, Kind::Wait, Kind::Tap, Kind::Quit, Kind::Dump};
    const int lines[] = {1, 1, 2, 3, 3};
    const std::string origins[] = {"", "parts/middle.script", "parts/leaf.script",
                                   "parts/middle.script", ""};
    for (std::size_t i = 0; i < s.commands.size(); ++i) {
        EXPECT_EQ(s.commands[i].kind, kinds[i]) << i;
        EXPECT_EQ(s.commands[i].line, lines[i]) << i;
        EXPECT_EQ(s.commands[i].origin,
                  origins[i].empty() ? std::string() : (dir / origins[i]).string())
            << i;
    }
}

struct Broken {
    const char* name;
    const char* top;
    const char* middle;  // parts/middle.script, rewritten
    const char* file;    // where the error is, "" for the top script
    int line;
    const char* error;
};
// GoogleTest finds this by argument lookup and prints the case's name in a failure in place of the
// struct's raw bytes.
void PrintTo(const Broken& c, std::ostream* out) {
    *out << c.name;
}

class BrokenInclude : public ScriptInclude, public ::testing::WithParamInterface<Broken> {};

// A missing file, a cycle or a wrong line inside an included script fails the whole script,
// naming the file and the line where it happened.
TEST_P(BrokenInclude, FailsNamingTheFileAndLine) {
    const Broken& c = GetParam();
    // Has to come before load(), which reads the included files at once.
    write("parts/middle.script", c.middle);
    const script::Script s = load(c.top);
    EXPECT_FALSE(s.ok());
    // Commands read before the error are dropped too: MissingFile has a good `wait 1` on its first
    // line and still gives none.
    EXPECT_TRUE(s.commands.empty());
    EXPECT_EQ(s.errorFile, *c.file ? (dir / c.file).string() : std::string());
    EXPECT_EQ(s.errorLine, c.line);
    EXPECT_NE(s.error.find(c.error), std::string::npos) << s.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenInclude,
    ::testing::Values(
        Broken{"MissingFile", "wait 1\ninclude parts/nowhere.script\n", "wait 1\n", "", 2,
               "cannot read the included script"},
        Broken{"MissingFileInside", "include parts/middle.script\n", "\n\ninclude gone.script\n",
               "parts/middle.script", 3, "cannot read the included script"},
        Broken{"IncludesItself", "include parts/middle.script\n", "include middle.script\n",
               "parts/middle.script", 1, "include cycle"},
        Broken{"IncludesTheTopScript", "include parts/middle.script\n", "include ../top.script\n",
               "parts/middle.script", 1, "include cycle"},
        Broken{"WrongLineInside", "include parts/middle.script\n", "wait 1\njump\n",
               "parts/middle.script", 2, "unknown command 'jump'"},
        Broken{"NoFileNamed", "include\n", "wait 1\n", "", 1, "expected 'include FILE'"}),
    [](const ::testing::TestParamInfo<Broken>& info) { return std::string(info.param.name); });

TEST_F(ScriptInclude, IncludesWithoutEndOrBeyondTheLongestScriptFailNamingTheLine) {
    // Comments only, a little over half the longest script: one include of it is fine, the
    // second goes past.
    {
        std::ofstream big(dir / "parts" / "big.script");
        // 2 + 1021 + 1 = 1024 bytes a line. The loop stops at the first line past half the limit,
        // so one copy fits and two do not.
        const std::string line = "# " + std::string(1021, '-') + "\n";
        for (std::size_t written = 0; written <= script::kLongestScript / 2; written += line.size())
            big << line;
    }
    // /dev/zero never ends, so this load returns only if reading stops at a limit.
    const struct {
        const char* top;
        int line;
        const char* error;
    } cases[] = {
        {"include /dev/zero\n", 1, "the included script '/dev/zero' makes the script longer"},
        {"include parts/big.script\ninclude parts/big.script\n", 2,
         "big.script' makes the script longer than 64 MB"},
    };
    for (const auto& c : cases) {
        const script::Script s = load(c.top);
        EXPECT_FALSE(s.ok()) << c.top;
        EXPECT_EQ(s.errorLine, c.line) << c.top;
        EXPECT_NE(s.error.find(c.error), std::string::npos) << s.error;
    }
    EXPECT_TRUE(load("include parts/big.script\nwait 1\n").ok());
}

TEST_F(ScriptInclude, ScriptsOfMoreThanAMillionLinesFailWhereTheyPassIt) {
    const auto lines = [](const std::string& line, std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) text += line;
        return text;
    };
    write("parts/one.script", "wait 1\n");
    write("parts/many.script", lines("# a comment\n", 400000));
    const struct {
        const char* name;
        std::string top;
        const char* file;  // where it fails, "" for the top script
        int line;          // 0: it does not fail
        std::string error;
    } cases[] = {
        {"a million and one quits", lines("quit\n", 1000001), "", 1000001,
         "the script is longer than 1000000 lines"},
        {"a million comments", lines("#\n", 1000000), "", 0, ""},
        {"a million with an include", lines("#\n", 999998) + "include parts/one.script\n", "", 0,
         ""},
        {"one past with an include", lines("#\n", 999998) + "include parts/middle.script\n", "",
         999999,
         "the included script '" + (dir / "parts/middle.script").string() +
             "' makes the script longer than 1000000 lines"},
        {"an include made three times",
         "include parts/many.script\ninclude parts/many.script\ninclude parts/many.script\n", "", 3,
         "makes the script longer than 1000000 lines"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const script::Script s = load(c.top);
        EXPECT_EQ(s.errorLine, c.line) << s.error;
        EXPECT_EQ(s.errorFile, *c.file ? (dir / c.file).string() : std::string());
        EXPECT_NE(s.error.find(c.error), std::string::npos) << s.error;
        if (c.line != 0) {
            EXPECT_TRUE(s.commands.empty());
        }
    }
}

TEST_F(ScriptInclude, IncludesThatFanOutFailAtTheMostLines) {
    // Ten includes of the next file in each of eight files: a hundred million lines in all.
    for (int i = 0; i < 8; ++i) {
        std::string text;
        // The files hold 81 lines between them yet expand to 10^8 waits. None of them includes
        // itself, so the cycle check does not end this; the line limit has to stop it while it is
        // still expanding.
        for (int k = 0; k < 10; ++k) text += "include fan" + std::to_string(i + 1) + ".script\n";
        write("parts/fan" + std::to_string(i) + ".script", text);
    }
    write("parts/fan8.script", "wait 0\n");
    Watchdog watchdog("loading includes that fan out");
    const script::Script s = load("include parts/fan0.script\n");
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(s.commands.empty());
    EXPECT_NE(s.error.find("makes the script longer than 1000000 lines"), std::string::npos)
        << s.error;
}

}  // namespace
