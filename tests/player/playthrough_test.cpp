// The three play-throughs under scripts/, and the longer stretches of play they are made of,
// played headless by the built game as CI plays them: in the design's window, a 4:3 one and a
// phone's 20:9 one.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/headless_program.h"

#ifdef CHAAT_BINARY

namespace {

using harness::readFile;

// The running scene's steps, each once per change.
std::vector<int> steps(const harness::Trace& trace) {
    std::vector<int> found;
    for (int step : trace.where("step").values<int>("stepIndex"))
        if (found.empty() || found.back() != step) found.push_back(step);
    return found;
}

// True when `wanted` appears in `seen` in order, other values allowed between.
bool inOrder(const std::vector<int>& seen, const std::vector<int>& wanted) {
    std::size_t next = 0;
    for (int value : seen)
        if (next < wanted.size() && value == wanted[next]) ++next;
    return next == wanted.size();
}

struct Playthrough {
    const char* name;
    const char* script;  // under scripts/
    std::vector<std::string> scenes;
    std::vector<int> steps;  // steps the game goes through, in this order, others between
};

const std::vector<std::string> kFront = {"LoadingScreen", "MainMenu",    "LevelScreen",
                                         "MainMenu",      "LevelScreen", "PlayArea"};

std::vector<std::string> scenes(std::vector<std::string> tail) {
    std::vector<std::string> all = kFront;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
}

// The plates are eaten from their "Tap to Eat..." pop-up (39) by tap (50, 51) or bite by bite
// (40 when all is bitten).
const std::vector<Playthrough>& playthroughs() {
    static const std::vector<Playthrough> all = {
        {"paniPuri",
         "pani_puri.script",
         scenes({"PaniPuri", "LevelScreen", "PlayArea", "PaniPuri"}),
         {39, 50, 51, 50, 51, 39, 40, 39, 40}},
        {"dahiPuri", "dahi_puri.script", scenes({"DahiPuri"}), {39, 50, 51, 50, 51}},
        {"sevPuri",
         "sev_puri.script",
         scenes({"SevPuri", "LevelScreen", "PlayArea", "SevPuri"}),
         {39, 50, 51, 50, 51, 39, 40, 39, 40}},
    };
    return all;
}

// Every step of the puri kitchen, from the line-up to the hand-off.
const std::vector<int> kKitchenSteps = {1,  2,  3,  5,  6,  4,  7,  8,  9,  10, 11, 12, 13, 14,
                                        15, 16, 17, 18, 19, 20, 21, 22, 23, 26, 27, 28, 29, 30};

std::vector<int> kitchenThen(std::vector<int> tail) {
    std::vector<int> all = kKitchenSteps;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
}

// The shortest ways from launch to a dish's scene, and to a plate offered.
const std::vector<std::string> kQuickFront = {"LoadingScreen", "MainMenu", "LevelScreen",
                                              "PlayArea"};

std::vector<std::string> quickly(const std::string& dish) {
    std::vector<std::string> all = kQuickFront;
    all.push_back(dish);
    return all;
}

const std::vector<Playthrough>& playthroughsAndStretches() {
    static const std::vector<Playthrough> all = [] {
        std::vector<Playthrough> rows = playthroughs();
        const std::vector<Playthrough> stretches = {
            {"kitchenToPaniPuri", "stretches/kitchen_to_pani_puri.script", quickly("PaniPuri"),
             kKitchenSteps},
            {"kitchenToDahiPuri", "stretches/kitchen_to_dahi_puri.script", quickly("DahiPuri"),
             kKitchenSteps},
            {"kitchenToSevPuri", "stretches/kitchen_to_sev_puri.script", quickly("SevPuri"),
             kKitchenSteps},
            // The filling course, the curd, the sev and the coriander, then the pop-up.
            {"dahiPuriToTapToEat", "stretches/dahi_puri_to_tap_to_eat.script", quickly("DahiPuri"),
             kitchenThen({1,  2,  3,  4,  115, 5,  6,  7,  8,  9,  10, 11, 12,
                          13, 12, 13, 12, 13,  25, 26, 27, 28, 29, 30, 39})},
        };
        rows.insert(rows.end(), stretches.begin(), stretches.end());
        return rows;
    }();
    return all;
}

struct Window {
    const char* name;
    const char* size;
};

void PrintTo(const Playthrough& p, std::ostream* out) {
    *out << p.script;
}
void PrintTo(const Window& window, std::ostream* out) {
    *out << window.size;
}

constexpr Window kDesign{"Design", "1136x640"};
constexpr Window kWindows[] = {kDesign, {"FourByThree", "1024x768"}, {"Phone", "2400x1080"}};

// A play-through runs once in a window, when a test first reads its trace (each test may run
// in a process of its own).
class PlaythroughTest : public ::testing::TestWithParam<std::tuple<Playthrough, Window>> {
  protected:
    static const harness::ProgramRun& played(const std::string& script,
                                             const Window& window = kDesign) {
        static std::map<std::string, harness::ProgramRun> runs;
        const std::string key = script + " " + window.size;
        if (!runs.count(key)) {
            const harness::ProgramFiles files("playthrough");
            runs[key] =
                harness::playHeadless(files, CHAAT_SOURCE_DIR "/scripts/" + script, 3, window.size);
        }
        return runs[key];
    }
};

// The taps of every script must find their targets whatever the window's shape: eating a plate
// twice bite by bite, for one, takes every bite spot twice (step 40 each time).
TEST_P(PlaythroughTest, PlaysEveryScreenAndEveryStepInOrder) {
    const auto& [p, window] = GetParam();
    const harness::ProgramRun& run = played(p.script, window);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.trace.where("scene").values<std::string>("name"), p.scenes);
    EXPECT_TRUE(inOrder(steps(run.trace), p.steps)) << ::testing::PrintToString(steps(run.trace));
    EXPECT_FALSE(run.trace.where("missing-asset").any());
}

INSTANTIATE_TEST_SUITE_P(Dishes, PlaythroughTest,
                         ::testing::Combine(::testing::ValuesIn(playthroughsAndStretches()),
                                            ::testing::ValuesIn(kWindows)),
                         [](const ::testing::TestParamInfo<std::tuple<Playthrough, Window>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });

// Together the play-throughs load every file of the pack's manifest: none is dead weight.
TEST_F(PlaythroughTest, TogetherTheyLoadEveryAssetOfTheManifest) {
    std::set<std::string> loaded;
    for (const Playthrough& p : playthroughs()) {
        const harness::ProgramRun& run = played(p.script);
        ASSERT_EQ(run.exitCode, 0) << p.script << ": " << run.errors;
        for (const std::string& file : run.trace.where("asset").values<std::string>("loaded"))
            loaded.insert(file);
    }
    std::istringstream manifest(readFile(CHAAT_SOURCE_DIR "/assets/manifest.tsv"));
    std::string line;
    std::getline(manifest, line);  // the column names
    std::vector<std::string> unused;
    while (std::getline(manifest, line)) {
        const std::string file = line.substr(0, line.find('\t'));
        if (!file.empty() && !loaded.count(file)) unused.push_back(file);
    }
    EXPECT_EQ(unused, std::vector<std::string>{});
}

// The music button pressed twice silences the tune and brings it back.
TEST_F(PlaythroughTest, DahiPuriSwitchesTheMusicOffAndOnAgain) {
    const harness::Trace& trace = played("dahi_puri.script").trace;
    const std::vector<harness::TraceLine> off =
        trace.where("setting", {{"key", "SoundOn"}, {"value", false}}).lines();
    ASSERT_FALSE(off.empty());
    EXPECT_TRUE(trace.where("setting", {{"key", "SoundOn"}, {"value", true}})
                    .from(off.front().index)
                    .any());
    EXPECT_TRUE(trace.where("asset", {{"loaded", "BT_Off_Music.png"}}).any());
}

}  // namespace

#endif
