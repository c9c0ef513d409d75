/*
 * Plays the built game headless once per dish and checks what the run left behind. Each case
 * writes a settings file, runs the program to its end on a launch script, then compares the parsed
 * trace and the rewritten settings with fixed expectations. Without CHAAT_BINARY nothing here is
 * compiled, as there is no program to start.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/headless_program.h"

#ifdef CHAAT_BINARY

namespace {

struct LaunchScript {
    const char* name;
    const char* script;
    int level;  // Level_Index: 1 Pani Puri, 2 Dahi Puri, 3 Sev Puri
};
void PrintTo(const LaunchScript& c, std::ostream* out) {
    *out << c.name;
}

// getline drops the newline, so "SoundOn=true\n" gives one element and empty text gives none.
std::vector<std::string> linesOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class LaunchScriptTest : public ::testing::TestWithParam<LaunchScript> {
  protected:
    // Paths carry only the base name and process id, so cases in one process share them; each
    // case's fixture deletes them on destruction, before the next case starts.
    const harness::ProgramFiles files{"front-script"};
};

// The front screens played headless by the game itself: every button, the road back, a trip
// to the background, and a run that had switched the music off before.
TEST_P(LaunchScriptTest, WalksTheFrontScreensToTheKitchen) {
    {
        // The inner scope closes the stream, so the line is on disk before the program starts.
        std::ofstream settings(files.settings());
        settings << "SoundOn=false\n";
    }
    const harness::ProgramRun run =
        harness::playHeadless(files, harness::kStretches + GetParam().script, 5);
    // Checked apart from the next line to tell a run that never exited by itself from one that
    // returned an error.
    ASSERT_NE(run.exitCode, -1);
    ASSERT_EQ(run.exitCode, 0) << ::testing::PrintToString(linesOf(run.errors));
    const harness::Trace& trace = run.trace;

    EXPECT_EQ(trace.where("scene").values<std::string>("name"),
              (std::vector<std::string>{"LoadingScreen", "MainMenu", "LevelScreen", "MainMenu",
                                        "LevelScreen", "PlayArea"}));
    EXPECT_EQ(trace.where("scene", {{"name", "MainMenu"}}).first(), eng::secondsToTicks(2.5));

    EXPECT_EQ(trace.where("bridge", {{"call", "BannerHide"}}).count(), 5u);
    // The like button touched during the opening did nothing.
    EXPECT_EQ(trace.where("bridge", {{"call", "RateGame"}}).count(), 1u);
    EXPECT_EQ(trace.where("bridge", {{"call", "MoreGame"}}).count(), 1u);
    EXPECT_EQ(
        trace.where("music", {{"op", "play"}, {"file", "MainSound.mp3"}, {"loop", true}}).count(),
        1u);
    EXPECT_FALSE(trace.where("music", {{"op", "pause"}}).any());
    // The run began with false, so this one line shows the script's switch was saved.
    EXPECT_EQ(linesOf(harness::readFile(files.settings())),
              std::vector<std::string>{"SoundOn=true"});
    EXPECT_FALSE(trace.where("missing-asset").any());
    // Only the last level traced must match; the level 1 case checks none.
    const std::vector<int> levels = trace.where("level").values<int>("value");
    if (GetParam().level != 1) {
        ASSERT_FALSE(levels.empty());
        EXPECT_EQ(levels.back(), GetParam().level);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dishes, LaunchScriptTest,
    ::testing::Values(LaunchScript{"PaniPuri", "launch_to_kitchen_pani_puri.script", 1},
                      LaunchScript{"DahiPuri", "launch_to_kitchen_dahi_puri.script", 2},
                      LaunchScript{"SevPuri", "launch_to_kitchen_sev_puri.script", 3}),
    harness::caseName<LaunchScript>);

}  // namespace

#endif
