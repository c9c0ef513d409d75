// The three play-throughs under scripts/, played headless by the built game as CI plays them:
// in the design's window, a 4:3 one and a phone's 20:9 one.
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
    const char* script;  // under scripts/
    std::vector<std::string> scenes;
    std::vector<int> eating;  // steps the plate goes through, in order, from its last topping
};

const std::vector<std::string> kFront = {"LoadingScreen", "MainMenu",    "LevelScreen",
                                         "MainMenu",      "LevelScreen", "PlayArea"};

std::vector<std::string> scenes(std::vector<std::string> tail) {
    std::vector<std::string> all = kFront;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
}

const std::vector<Playthrough>& playthroughs() {
    static const std::vector<Playthrough> all = {
        {"pani_puri.script",
         scenes({"PaniPuri", "LevelScreen", "PlayArea", "PaniPuri"}),
         {39, 50, 51, 50, 51, 39, 40, 39, 40}},
        {"dahi_puri.script", scenes({"DahiPuri"}), {39, 50, 51, 50, 51}},
        {"sev_puri.script",
         scenes({"SevPuri", "LevelScreen", "PlayArea", "SevPuri"}),
         {39, 50, 51, 50, 51, 39, 40, 39, 40}},
    };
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

// Eating the plate twice bite by bite takes every bite spot twice (step 40 each time), so the
// script's taps must find the spots whatever the window's shape.
TEST_P(PlaythroughTest, PlaysEveryScreenInOrderAndEatsThePlateTwice) {
    const auto& [p, window] = GetParam();
    const harness::ProgramRun& run = played(p.script, window);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.trace.where("scene").values<std::string>("name"), p.scenes);
    EXPECT_TRUE(inOrder(steps(run.trace), p.eating));
    EXPECT_FALSE(run.trace.where("missing-asset").any());
}

INSTANTIATE_TEST_SUITE_P(Dishes, PlaythroughTest,
                         ::testing::Combine(::testing::ValuesIn(playthroughs()),
                                            ::testing::ValuesIn(kWindows)),
                         [](const ::testing::TestParamInfo<std::tuple<Playthrough, Window>>& info) {
                             const std::string script = std::get<0>(info.param).script;
                             return script.substr(0, script.find('_')) + "Puri" +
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
