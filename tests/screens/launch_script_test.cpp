#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kit/dish.h"
#include "tests/support/headless_program.h"

#ifdef CHAAT_BINARY

namespace {

struct LaunchScript {
    const char* script;
    kit::Dish dish;
};

std::vector<std::string> linesOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> matching(const std::vector<std::string>& lines,
                                  const std::string& fragment) {
    std::vector<std::string> out;
    for (const std::string& line : lines)
        if (line.find(fragment) != std::string::npos) out.push_back(line);
    return out;
}

std::string field(const std::string& line, const std::string& key) {
    const std::string tag = "\"" + key + "\":";
    const auto at = line.find(tag);
    if (at == std::string::npos) return {};
    const auto from = at + tag.size();
    return line.substr(from, line.find_first_of(",}", from) - from);
}

class LaunchScriptTest : public ::testing::TestWithParam<LaunchScript> {
  protected:
    const harness::ProgramFiles files{"front-script"};
};

// The front screens played headless by the game itself: every button, the road back, a trip
// to the background, and a run that had switched the music off before.
TEST_P(LaunchScriptTest, WalksTheFrontScreensToTheKitchen) {
    {
        std::ofstream settings(files.settings());
        settings << "SoundOn=false\n";
    }
    const harness::ProgramRun run = harness::playHeadless(
        files, std::string(CHAAT_TEST_DATA "/../../scripts/stretches/") + GetParam().script, 5);
    ASSERT_NE(run.exitCode, -1);
    ASSERT_EQ(run.exitCode, 0) << ::testing::PrintToString(linesOf(run.errors));
    const std::vector<std::string> lines = linesOf(run.trace);

    std::vector<std::string> scenes;
    for (const std::string& line : matching(lines, "\"ev\":\"scene\""))
        scenes.push_back(field(line, "name"));
    EXPECT_EQ(scenes,
              (std::vector<std::string>{"\"LoadingScreen\"", "\"MainMenu\"", "\"LevelScreen\"",
                                        "\"MainMenu\"", "\"LevelScreen\"", "\"PlayArea\""}));
    const auto menu = matching(lines, "\"ev\":\"scene\",\"name\":\"MainMenu\"");
    ASSERT_FALSE(menu.empty());
    EXPECT_EQ(field(menu.front(), "t"), "2.500");

    EXPECT_EQ(matching(lines, "\"call\":\"BannerHide\"").size(), 5u);
    // The like button touched during the opening did nothing.
    EXPECT_EQ(matching(lines, "\"call\":\"RateGame\"").size(), 1u);
    EXPECT_EQ(matching(lines, "\"call\":\"MoreGame\"").size(), 1u);
    EXPECT_EQ(matching(lines,
                       "\"ev\":\"music\",\"op\":\"play\",\"file\":\"MainSound.mp3\","
                       "\"loop\":true")
                  .size(),
              1u);
    EXPECT_TRUE(matching(lines, "\"ev\":\"music\",\"op\":\"pause\"").empty());
    EXPECT_EQ(linesOf(harness::readFile(files.settings())),
              std::vector<std::string>{"SoundOn=true"});
    EXPECT_TRUE(matching(lines, "\"ev\":\"missing-asset\"").empty());
    const auto levels = matching(lines, "\"ev\":\"level\"");
    if (GetParam().dish != kit::kPaniPuri) {
        ASSERT_FALSE(levels.empty());
        EXPECT_EQ(field(levels.back(), "value"), std::to_string(GetParam().dish));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dishes, LaunchScriptTest,
    ::testing::Values(LaunchScript{"launch_to_kitchen_pani_puri.script", kit::kPaniPuri},
                      LaunchScript{"launch_to_kitchen_dahi_puri.script", kit::kDahiPuri},
                      LaunchScript{"launch_to_kitchen_sev_puri.script", kit::kSevPuri}));

}  // namespace

#endif
