// Runs the built program as a person or CI would, and checks its exit code, its one line of
// complaint, and its trace file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/damaged_sound.h"
#include "tests/support/text_file.h"
#include "tests/support/trace_reader.h"

namespace {

// What one run left behind, filled in by ProgramTest::run. The tests read it together with the
// files the program wrote into the test's folder.
struct Outcome {
    // Stays outside the 0 to 255 a process can exit with, so a run that did not exit normally
    // matches no expected code.
    int exitCode = -1;
    std::vector<std::string> errorLines;  // standard error, without the launch's debug line
};

using harness::readFile;

// Gives each test a folder of its own and a way to run the real program in a shell. path,
// writeScript and run all work inside that folder, so scripts, traces, settings and captured
// output lie side by side and go away together in TearDown.
class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time apart. Tests in one process
        // share the name, which works because TearDown empties it between them.
        dir_ = std::filesystem::temp_directory_path() /
               ("chaat-program-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    // remove_all deletes symbolic links without following them, so the links into the source's
    // assets that one test makes here cost the real files nothing.
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    std::string writeScript(const std::string& name, const std::string& text) const {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a program can be started on it.
        std::ofstream(path(name)) << text;
        return path(name);
    }

    // Runs the program with `args` (and a settings file of the test's own); `env` goes first.
    Outcome run(const std::vector<std::string>& args, const std::string& env = "") const {
        // `env` lands in front of the program's name, so it can be variable assignments, a
        // wrapping command such as setpriv, or a `cd ... &&`. The default --settings comes before
        // `args`; a test that passes its own gives the flag twice and expects the later one to
        // count.
        std::string command = env + " '" CHAAT_BINARY "' --settings '" + path("settings.txt") + "'";
        // The quotes keep an argument with spaces whole: "1136 x 640" reaches the program as one
        // value, not three. An argument must hold no single quote itself, since that would end the
        // quoting.
        for (const std::string& a : args) command += " '" + a + "'";
        // Each run overwrites the output of the one before, so a test that loops must look at an
        // Outcome before it runs again.
        command += " >'" + path("out.txt") + "' 2>'" + path("err.txt") + "'";
        Outcome outcome;
        const int status = std::system(command.c_str());
        // system() returns a wait status, not the exit code: on Linux an exit with 2 arrives as
        // 512. WEXITSTATUS means something just when WIFEXITED holds.
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::istringstream err(readFile(path("err.txt")));
        for (std::string line; std::getline(err, line);) {
            // rfind with position 0 can match at the start alone, so this is a starts-with test: a
            // complaint with "D/" further along is kept.
            if (line.rfind("D/", 0) != 0) outcome.errorLines.push_back(line);
        }
        return outcome;
    }

    std::filesystem::path dir_;
};

// A command line the program must refuse, and a part of the complaint it must print; the part is
// searched for, so it need not be the whole line.
struct UsageCase {
    std::vector<std::string> args;
    const char* complaint;
};

TEST_F(ProgramTest, UsageMistakesExitTwoWithOneLine) {
    const std::string script = writeScript("ok.script", "wait 0.1\n");
    // /dev/zero has no end, so its case finishes because the program gives up at its 64 MB limit.
    // The /nonexistent paths fail on their missing parent folder, whoever runs the test.
    const UsageCase cases[] = {
        {{"--bogus"}, "unknown flag '--bogus'"},
        {{"--size"}, "--size needs a value"},
        {{"--size", "0x640"}, "bad value for --size: '0x640'"},
        {{"--size", "1136 x 640"}, "bad value for --size"},
        {{"--seed", "-4"}, "bad value for --seed"},
        {{"--headless"}, "--headless needs --script FILE"},
        {{"--headless", "--script", script, "--record", "r.script"}, "--record needs a window"},
        {{"--script", script, "--record", "r.script"}, "cannot be used together"},
        {{"--headless", "--script", "/nonexistent/play.script"}, "cannot read the script file"},
        {{"--soak", "1", "--script", script}, "--soak plays headless on its own"},
        {{"--soak", "one"}, "bad value for --soak: 'one'"},
        {{"--soak", "1", "--soak-runs", "0"}, "bad value for --soak-runs: '0'"},
        {{"--headless", "--script", "/dev/zero"},
         "the script file '/dev/zero' is longer than 64 MB"},
        {{"--headless", "--script", script, "--trace", "/nonexistent/t.jsonl"},
         "cannot write the trace file '/nonexistent/t.jsonl'"},
        {{"--headless", "--script", script, "--assets", "/nonexistent"}, "no asset folder"},
    };
    for (const UsageCase& c : cases) {
        const Outcome o = run(c.args);
        EXPECT_EQ(o.exitCode, 2) << c.complaint;
        // ASSERT, because the next lines read errorLines[0], which an empty list does not have. A
        // failure here also ends the loop, leaving the later cases unrun.
        ASSERT_EQ(o.errorLines.size(), 1u) << c.complaint;
        EXPECT_EQ(o.errorLines[0].rfind("chaat-corner: ", 0), 0u) << o.errorLines[0];
        EXPECT_NE(o.errorLines[0].find(c.complaint), std::string::npos) << o.errorLines[0];
    }
}

TEST_F(ProgramTest, ASettingsPathNamingAFolderExitsTwoBeforeAnythingIsTouched) {
    const std::string script = writeScript("menu.script", "until scene MainMenu\n");
    const std::filesystem::path home = dir_ / "home";
    std::filesystem::create_directories(home);
    // Files with known text, standing for a home folder's contents: an overwrite shows in their
    // text, and a file added beside them shows in the count below.
    for (const char* dotfile : {".bashrc", ".zshenv"}) std::ofstream(home / dotfile) << "mine\n";
    // The same folder with and without the slash at the end; the complaint must repeat the path
    // just as it was given.
    for (const std::string& settings : {home.string() + "/", home.string()}) {
        SCOPED_TRACE(settings);
        const Outcome o = run(
            {"--headless", "--script", script, "--settings", settings, "--trace", path("t.jsonl")});
        EXPECT_EQ(o.exitCode, 2);
        ASSERT_EQ(o.errorLines.size(), 1u);
        EXPECT_EQ(o.errorLines[0],
                  "chaat-corner: the settings file '" + settings + "' is a folder, not a file");
        // A trace was asked for, so its absence shows that the refusal came before the trace file
        // was opened.
        EXPECT_FALSE(std::filesystem::exists(path("t.jsonl")));
        for (const char* dotfile : {".bashrc", ".zshenv"})
            EXPECT_EQ(readFile((home / dotfile).string()), "mine\n");
        std::size_t entries = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(home)) ++entries;
        // directory_iterator leaves out "." and "..", so the two dotfiles are the whole count; a
        // temporary file left behind would make it 3.
        EXPECT_EQ(entries, 2u);
    }
}

TEST_F(ProgramTest, AFileThatIsNotASettingsFileIsLeftAsItIsAndTheGameSaysSoOnce) {
    const std::string script = writeScript("menu.script", "until scene MainMenu\nwait 1\n");
    const std::string thesis = path("thesis.tex");
    const std::string text = "\\documentclass{article}\n\\begin{document}\n";
    std::ofstream(thesis) << text;
    // A neighbour whose name a backup copy might take; its text is compared at the end to show
    // that it was not replaced.
    std::ofstream(path("thesis.tex.backup")) << "older\n";
    // Mode bits do not hold root back from writing, so when the tests run as root it is the
    // program's own check that must keep the file as it was.
    std::filesystem::permissions(thesis, std::filesystem::perms::owner_read);
    const Outcome o =
        run({"--headless", "--script", script, "--settings", thesis, "--trace", path("t.jsonl")});
    EXPECT_EQ(o.exitCode, 0);
    ASSERT_EQ(o.errorLines.size(), 1u);
    EXPECT_EQ(o.errorLines[0],
              "chaat-corner: the settings are not kept in '" + thesis + "': it is read-only");
    const harness::Trace trace = harness::Trace::parse(readFile(path("t.jsonl")));
    // Comparing the whole list asks for exactly one event, so a second report fails as surely as a
    // missing one.
    EXPECT_EQ(trace.where("settings-not-kept").events(),
              (std::vector<harness::Json>{
                  {{"ev", "settings-not-kept"}, {"file", thesis}, {"why", "it is read-only"}}}));
    // The run got as far as a flush of the settings, so the unchanged file below is not just the
    // result of nothing having been stored.
    EXPECT_TRUE(trace.where("settings-flush").any());
    EXPECT_EQ(readFile(thesis), text);
    EXPECT_EQ(readFile(path("thesis.tex.backup")), "older\n");
    EXPECT_EQ(std::filesystem::status(thesis).permissions(), std::filesystem::perms::owner_read);
}

// Root reads every folder whatever its mode, so as root the program runs as nobody (user 65534).
TEST_F(ProgramTest, AnAssetFolderThatCannotBeReadExitsTwoAsAMissingOneDoes) {
    // Stays empty for an ordinary user, whom the folder's mode already shuts out; otherwise it
    // becomes the prefix that run puts before the program.
    std::string asSomeoneElse;
    if (::geteuid() == 0) {
        if (std::system("setpriv --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no setpriv";
        asSomeoneElse = "setpriv --reuid=65534 --regid=65534 --clear-groups";
        // The program and the pictures must be within reach of that user.
        if (std::system((asSomeoneElse + " test -x '" CHAAT_BINARY "'").c_str()) != 0)
            GTEST_SKIP() << "the program cannot be run as user 65534 from here";
    }
    const std::string script = writeScript("menu.script", "until scene MainMenu\nwait 1\n");
    const std::filesystem::path locked = dir_ / "locked";
    std::filesystem::create_directories(locked);
    // With the manifest in place, a missing manifest cannot be what the program complains about.
    std::filesystem::copy_file(std::string(CHAAT_SOURCE_DIR) + "/assets/manifest.tsv",
                               locked / "manifest.tsv");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    const Outcome o =
        run({"--headless", "--script", script, "--assets", locked.string()}, asSomeoneElse);
    // Opened again before the first assertion: an ASSERT that fails leaves the test at once, and
    // TearDown could not list a locked folder to remove it.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    EXPECT_EQ(o.exitCode, 2);
    ASSERT_EQ(o.errorLines.size(), 1u);
    EXPECT_EQ(o.errorLines[0], "chaat-corner: cannot read the asset folder '" + locked.string() +
                                   "': Permission denied");
}

TEST_F(ProgramTest, AWrongScriptLineExitsThreeBeforeTheGameStarts) {
    const std::string script = writeScript("bad.script", "wait 1\n# next\njump 3\n");
    const Outcome o = run({"--headless", "--script", script, "--trace", path("t.jsonl")});
    EXPECT_EQ(o.exitCode, 3);
    ASSERT_EQ(o.errorLines.size(), 1u);
    EXPECT_EQ(o.errorLines[0], "chaat-corner: " + script + ":3: unknown command 'jump'");
    // The whole trace is this one line at time zero. A scene or any other event would mean that
    // the game had started before the script was checked.
    EXPECT_EQ(readFile(path("t.jsonl")),
              "{\"t\":0.000,\"ev\":\"script\",\"line\":3,\"error\":\"unknown command 'jump'\"}\n");
}

TEST_F(ProgramTest, AnIncludeWithoutEndExitsThreeNamingItsLine) {
    const std::string script = writeScript("endless.script", "wait 1\ninclude /dev/zero\n");
    const Outcome o = run({"--headless", "--script", script});
    EXPECT_EQ(o.exitCode, 3);
    ASSERT_EQ(o.errorLines.size(), 1u);
    EXPECT_EQ(o.errorLines[0], "chaat-corner: " + script +
                                   ":2: the included script '/dev/zero' makes the script longer "
                                   "than 64 MB");
}

TEST_F(ProgramTest, AScriptOfMoreThanAMillionLinesExitsThreeNamingTheLinePastIt) {
    std::string text;
    // Counting from 0 through 1000000 writes 1000001 lines, one past the limit. At 5 bytes each
    // that is about 5 MB, well under the 64 MB limit, so the line count is what stops it.
    for (int i = 0; i <= 1000000; ++i) text += "quit\n";
    const std::string script = writeScript("quits.script", text);
    const Outcome o = run({"--headless", "--script", script});
    EXPECT_EQ(o.exitCode, 3);
    ASSERT_EQ(o.errorLines.size(), 1u);
    EXPECT_EQ(o.errorLines[0],
              "chaat-corner: " + script + ":1000001: the script is longer than 1000000 lines");
}

TEST_F(ProgramTest, AnUntilThatNeverHoldsExitsThreeNamingItsLine) {
    const std::string script =
        writeScript("late.script", "wait 0.5\nuntil scene Nowhere within 1\n");
    const Outcome o = run({"--headless", "--script", script, "--trace", path("t.jsonl")});
    EXPECT_EQ(o.exitCode, 3);
    ASSERT_EQ(o.errorLines.size(), 1u);
    EXPECT_NE(o.errorLines[0].find(script + ":2: 'until scene Nowhere within 1' did not hold"),
              std::string::npos)
        << o.errorLines[0];
    const harness::Trace trace = harness::Trace::parse(readFile(path("t.jsonl")));
    // The wait ends at 0.5 s and the until may take 1 s more, so its failure is traced once, at
    // 1.5 s.
    EXPECT_EQ(trace.where("script", {{"line", 2}}).ticks(),
              std::vector<eng::Ticks>{eng::secondsToTicks(1.5)});
}

TEST_F(ProgramTest, TwoRunsOfOneScriptAndSeedWriteTheSameTrace) {
    const std::string script = writeScript("menu.script",
                                           "until scene MainMenu\n"
                                           "until touch on\n"
                                           "tap playButton\n"
                                           "until scene LevelScreen\n"
                                           "until touch on within 5\n"
                                           "tap dishButton2\n"
                                           "until scene PlayArea\n"
                                           "wait 6\n"
                                           "background\n"
                                           "wait 1\n"
                                           "foreground\n"
                                           "wait 2\n"
                                           "dump\n");
    // Both runs use the same settings.txt, so the second starts from what the first left there;
    // the traces must agree even so.
    for (const char* trace : {"a.jsonl", "b.jsonl"}) {
        const Outcome o =
            run({"--headless", "--script", script, "--seed", "11", "--trace", path(trace)});
        ASSERT_EQ(o.exitCode, 0) << (o.errorLines.empty() ? "" : o.errorLines[0]);
    }
    const std::string first = readFile(path("a.jsonl"));
    const harness::Trace trace = harness::Trace::parse(first);
    // Two runs that both stopped early would also write equal traces, so these checks first make
    // sure that the script got into the dish.
    EXPECT_TRUE(trace.where("scene", {{"name", "PlayArea"}}).any());
    EXPECT_TRUE(trace.where("level", {{"value", 2}}).any());
    EXPECT_TRUE(trace.where("node").any());
    EXPECT_EQ(first, readFile(path("b.jsonl")));
}

TEST_F(ProgramTest, ShotWritesAPictureOfTheFrameOffScreen) {
    const std::string script = writeScript("shot.script", "until scene MainMenu\nshot menu.png\n");
    // The GL driver behind off-screen drawing keeps allocations until the process ends, which
    // a leak-checking build would report as the program's.
    const Outcome o = run({"--headless", "--script", script, "--shots", path("shots")},
                          "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0");
    ASSERT_EQ(o.exitCode, 0) << (o.errorLines.empty() ? "" : o.errorLines[0]);
    // The eight bytes that open a PNG file. substr gives what there is of a shorter file, so a
    // cut-off picture fails the comparison and does not throw.
    EXPECT_EQ(readFile(path("shots/menu.png")).substr(0, 8), "\x89PNG\r\n\x1a\n");
}

TEST_F(ProgramTest, AClickWithADamagedTagPlaysInAWindowWithSound) {
    // The pack as it ships, but for its click.
    const std::filesystem::path pack = dir_ / "pack";
    std::filesystem::create_directories(pack);
    for (const auto& entry : std::filesystem::directory_iterator(CHAAT_SOURCE_DIR "/assets")) {
        // The click is left out of the links because the damaged one is written under its name
        // next; through a link, that would overwrite the real asset.
        if (entry.path().filename() != "PlayButton.mp3")
            std::filesystem::create_symlink(entry.path(), pack / entry.path().filename());
    }
    harness::writeClickWithDamagedTag((pack / "PlayButton.mp3").string());
    const std::string script = writeScript("play.script",
                                           "until scene MainMenu\n"
                                           "until touch on\n"
                                           "tap playButton\n"
                                           "until scene LevelScreen within 2\n"
                                           "wait 0.5\n");
    // Without --headless this takes the window's path, sound included; SDL's offscreen and dummy
    // drivers take the place of a display and a sound card.
    const Outcome o =
        run({"--script", script, "--fast", "--assets", pack.string(), "--trace", path("t.jsonl")},
            "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0");
    EXPECT_EQ(o.exitCode, 0) << (o.errorLines.empty() ? "" : o.errorLines[0]);
    const harness::Trace trace = harness::Trace::parse(readFile(path("t.jsonl")));
    EXPECT_TRUE(trace.where("sound", {{"file", "PlayButton.mp3"}}).any());
    // The click has to be loaded as well as asked for, and nothing may be reported missing.
    EXPECT_TRUE(trace.where("asset", {{"loaded", "PlayButton.mp3"}}).any());
    EXPECT_FALSE(trace.where("missing-asset").any());
    EXPECT_TRUE(trace.where("scene", {{"name", "LevelScreen"}}).any());
}

// The README's way to watch a dish: a window, a script, no picture folder.
TEST_F(ProgramTest, AScriptWatchedWithoutAPictureFolderWritesNoPictures) {
    const std::string script =
        writeScript("watch.script", "until scene MainMenu\nshot menu.png\nshot again.png\n");
    // A folder apart from dir_, which already holds the script and the captured output; whatever
    // turns up here was written to the program's current folder.
    const std::filesystem::path here = dir_ / "here";
    std::filesystem::create_directories(here);
    const Outcome o = run({"--script", script, "--fast"},
                          "cd '" + here.string() +
                              "' && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
                              "ASAN_OPTIONS=detect_leaks=0");
    ASSERT_EQ(o.exitCode, 0) << (o.errorLines.empty() ? "" : o.errorLines[0]);
    EXPECT_TRUE(std::filesystem::is_empty(here)) << "pictures left in the current folder";
    // The script has two shot lines and the list one entry, so the notice must come once for the
    // run.
    EXPECT_EQ(o.errorLines,
              std::vector<std::string>{
                  "chaat-corner: the script's 'shot' lines take no pictures without --shots DIR"});
}

// The system's quit (what closing the window sends) ends the run at once; what the run wrote
// is all there.
TEST_F(ProgramTest, QuittingAWindowKeepsTheSettingAndTheWholeTrace) {
    // Starts with the opposite value, so that "SoundOn=true" can come from nothing but the
    // launched program.
    std::ofstream(path("settings.txt")) << "SoundOn=false\n";
    const std::string trace = path("t.jsonl");
    // Forked here, not started through run, which returns after the program has ended: this test
    // needs the process id to send a signal while it plays.
    const pid_t game = ::fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Keeps the program's complaints in a file, which is shown if the exit code turns out
        // wrong.
        std::freopen(path("err.txt").c_str(), "w", stderr);
        ::execl(CHAAT_BINARY, CHAAT_BINARY, "--settings", path("settings.txt").c_str(), "--trace",
                trace.c_str(), static_cast<char*>(nullptr));
        // Reached if execl fails. _Exit leaves without running the exit handlers copied from the
        // test process, and 127 then fails the exit code check.
        std::_Exit(127);
    }
    // Every launch stores the music on, once its window is open.
    for (int i = 0; i < 600 && readFile(path("settings.txt")) != "SoundOn=true\n"; ++i)
        ::usleep(100'000);
    // The wait above gives up after 600 tries of 0.1 s, a minute, without failing; the settings
    // check below catches that. SDL turns SIGTERM into its quit event, the one that closing a
    // window leads to.
    ASSERT_EQ(::kill(game, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(game, &status, 0), game);
    // Left to its default action, SIGTERM would end the process by signal, so a normal exit shows
    // that the quit was handled.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal";
    EXPECT_EQ(WEXITSTATUS(status), 0) << readFile(path("err.txt"));
    EXPECT_EQ(readFile(path("settings.txt")), "SoundOn=true\n");
    const std::string text = readFile(trace);
    // back() needs at least one character.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n') << "the trace ends part way through a line";
    const harness::Trace lines = harness::Trace::parse(text);
    EXPECT_TRUE(lines.where("setting", {{"key", "SoundOn"}, {"value", true}}).any());
    EXPECT_TRUE(lines.where("scene", {{"name", "LoadingScreen"}}).any());
}

TEST_F(ProgramTest, AWindowWithoutADisplayIsOneLineAndAnError) {
    // `env` drops both display variables and sets the driver before it starts the program, so SDL
    // is told to use X11 with no display named.
    const Outcome o = run({}, "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11");
    EXPECT_NE(o.exitCode, 0);
    ASSERT_EQ(o.errorLines.size(), 1u);
    EXPECT_EQ(o.errorLines[0].rfind("chaat-corner: ", 0), 0u) << o.errorLines[0];
}

}  // namespace
