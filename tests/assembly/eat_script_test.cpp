#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#ifdef CHAAT_BINARY

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of `text` up to and including the first that starts with `last`.
std::string upTo(const std::string& text, const std::string& last) {
    std::istringstream in(text);
    std::string out, line;
    while (std::getline(in, line)) {
        out += line + "\n";
        if (line.rfind(last, 0) == 0) break;
    }
    return out;
}

// Every value of `field` in the trace lines of event `ev`, in order.
std::vector<int> values(const std::string& trace, const std::string& ev, const std::string& field) {
    const std::regex pattern("\"ev\":\"" + ev + "\"[^\\n]*\"" + field + "\":(-?[0-9]+)");
    std::vector<int> found;
    for (auto it = std::sregex_iterator(trace.begin(), trace.end(), pattern);
         it != std::sregex_iterator(); ++it)
        found.push_back(std::stoi((*it)[1]));
    return found;
}

std::size_t occurrences(const std::string& text, const std::string& fragment) {
    std::size_t n = 0;
    for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1))
        ++n;
    return n;
}

struct EatScript {
    const char* dish;  // file-name stem: "sev_puri"
    const char* eating;
    int biteSpots;  // 0: eaten by tap
};

// The game played headless from launch through the dish's course and on into eating.
class EatScriptTest : public ::testing::TestWithParam<EatScript> {
  protected:
    void TearDown() override {
        for (const char* suffix : {".script", ".trace", ".settings", ".err"})
            ::unlink((base + suffix).c_str());
    }

    // The dish's course, from launch to its last topping: its play-through, led by the kitchen
    // and the filling course when it starts where those end. Empty when the dish has none yet.
    static std::string course(const std::string& dish) {
        const std::string data = CHAAT_TEST_DATA;
        for (const char* kind : {"_playthrough.script", "_course.script"}) {
            const std::string path = data + "/assembly/" + dish + kind;
            if (!std::filesystem::exists(path)) continue;
            const std::string own = readFile(path);
            if (firstCommand(own).rfind("until scene MainMenu", 0) == 0) return own;
            return readFile(data + "/kitchen/kitchen_to_" + dish + ".script") + "\n" +
                   readFile(data + "/assembly/filling_course.script") + "\n" + own;
        }
        return {};
    }

    static std::string firstCommand(const std::string& script) {
        std::istringstream in(script);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line[0] != '#') return line;
        }
        return {};
    }

    // Plays the course, cut at the last topping when `fromLastTopping`, then the eating script.
    void play(const std::string& course, bool fromLastTopping) {
        {
            std::ofstream script(base + ".script");
            script << (fromLastTopping ? upTo(course, "until step 39") : course) << "\n"
                   << readFile(std::string(CHAAT_TEST_DATA "/assembly/") + GetParam().eating);
        }
        const std::string command = std::string(CHAAT_BINARY) + " --headless --seed 5 --settings " +
                                    base + ".settings --script " + base + ".script --trace " +
                                    base + ".trace 2>" + base + ".err";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << readFile(base + ".err");
        trace = readFile(base + ".trace");
        EXPECT_EQ(trace.find("\"ev\":\"missing-asset\""), std::string::npos);
    }

    // The steps the scene went through from step 39 on, each once per change.
    std::vector<int> eatingSteps() const {
        std::vector<int> steps;
        bool served = false;
        for (int step : values(trace, "step", "stepIndex")) {
            served = served || step == 39;
            if (served && (steps.empty() || steps.back() != step)) steps.push_back(step);
        }
        return steps;
    }

    const std::string base = "/tmp/chaat-eat-script-" + std::to_string(::getpid());
    std::string trace;
};

TEST_P(EatScriptTest, ThePlateIsEatenToTheEndAndServedAgain) {
    const EatScript& c = GetParam();
    const std::string played = course(c.dish);
    if (played.empty()) GTEST_SKIP() << "no course script for " << c.dish << " yet";
    play(played, c.biteSpots > 0);
    if (c.biteSpots == 0) {
        EXPECT_EQ(eatingSteps(), (std::vector<int>{39, 50, 51, 50, 51}));
        EXPECT_EQ(occurrences(trace, "\"file\":\"eat 2.mp3\""), 6u);
        return;
    }
    // Every spot in its order, twice, with one picture taken by the eat-again button between.
    std::vector<int> expected;
    for (int round = 0; round < 2; ++round)
        for (int spot = 0; spot < c.biteSpots; ++spot) expected.push_back(spot);
    EXPECT_EQ(values(trace, "bite", "spot"), expected);
    EXPECT_EQ(occurrences(trace, "\"ev\":\"capture\""), 1u);
    EXPECT_EQ(eatingSteps(), (std::vector<int>{39, 40, 39, 40}));
}

INSTANTIATE_TEST_SUITE_P(Dishes, EatScriptTest,
                         ::testing::Values(EatScript{"pani_puri", "eat_by_tap.script", 0},
                                           EatScript{"dahi_puri", "eat_by_tap.script", 0},
                                           EatScript{"sev_puri", "eat_by_tap.script", 0},
                                           EatScript{"pani_puri", "eat_bites_pani_puri.script", 9},
                                           EatScript{"sev_puri", "eat_bites_sev_puri.script", 20}),
                         [](const ::testing::TestParamInfo<EatScript>& info) {
                             return std::string(info.param.dish) +
                                    (info.param.biteSpots ? "_bites" : "_taps");
                         });

}  // namespace

#endif
