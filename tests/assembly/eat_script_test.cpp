#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "assembly/assembly_steps.h"
#include "tests/support/case_name.h"
#include "tests/support/headless_program.h"

#ifdef CHAAT_BINARY

namespace {

using assembly::Step;

struct EatScript {
    const char* name;
    const char* dish;  // file-name stem: "sev_puri"
    const char* eating;
    int biteSpots;  // 0: eaten by tap
};
void PrintTo(const EatScript& c, std::ostream* out) {
    *out << c.name;
}

// The game played headless from launch through the dish's course and on into eating.
class EatScriptTest : public ::testing::TestWithParam<EatScript> {
  protected:
    // A script from launch through the dish's course, then the eating script: to the "Tap to
    // Eat..." pop-up, or only to the last topping when `fromLastTopping` (bites come before it).
    static std::string course(const std::string& dish, const std::string& eating,
                              bool fromLastTopping) {
        const std::string& stretches = harness::kStretches;
        const std::string played =
            fromLastTopping ? "include " + stretches + "kitchen_to_" + dish + ".script\n" +
                                  "include " + stretches + "filling.script\n" + "include " +
                                  stretches + dish + "_toppings.script\n"
                            : "include " + stretches + dish + "_to_tap_to_eat.script\n";
        return played + "include " + stretches + eating + "\n";
    }

    void play(const std::string& script) {
        {
            std::ofstream file(files.script());
            file << script;
        }
        const harness::ProgramRun run = harness::playHeadless(files, files.script(), 5);
        ASSERT_NE(run.exitCode, -1);
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        trace = run.trace;
        EXPECT_FALSE(trace.where("missing-asset").any());
    }

    // The steps the scene went through from step 39 on, each once per change.
    std::vector<int> eatingSteps() const {
        std::vector<int> steps;
        bool served = false;
        for (int step : trace.where("step").values<int>("stepIndex")) {
            served = served || step == Step::kBite;
            if (served && (steps.empty() || steps.back() != step)) steps.push_back(step);
        }
        return steps;
    }

    const harness::ProgramFiles files{"eat-script"};
    harness::Trace trace;
};

TEST_P(EatScriptTest, ThePlateIsEatenToTheEndAndServedAgain) {
    const EatScript& c = GetParam();
    play(course(c.dish, c.eating, c.biteSpots > 0));
    ASSERT_FALSE(HasFatalFailure());
    if (c.biteSpots == 0) {
        EXPECT_EQ(eatingSteps(), (std::vector<int>{Step::kBite, Step::kEatByTap, Step::kEatAgain,
                                                   Step::kEatByTap, Step::kEatAgain}));
        EXPECT_EQ(trace.where("sound", {{"file", "eat 2.mp3"}}).count(), 6u);
        return;
    }
    // Every spot in its order, twice, with one picture taken by the eat-again button between.
    std::vector<int> expected;
    for (int round = 0; round < 2; ++round)
        for (int spot = 0; spot < c.biteSpots; ++spot) expected.push_back(spot);
    EXPECT_EQ(trace.where("bite").values<int>("spot"), expected);
    EXPECT_EQ(trace.where("capture").count(), 1u);
    EXPECT_EQ(eatingSteps(),
              (std::vector<int>{Step::kBite, Step::kAllBitten, Step::kBite, Step::kAllBitten}));
}

INSTANTIATE_TEST_SUITE_P(
    Dishes, EatScriptTest,
    ::testing::Values(EatScript{"PaniPuriByTap", "pani_puri", "eat_by_tap.script", 0},
                      EatScript{"DahiPuriByTap", "dahi_puri", "eat_by_tap.script", 0},
                      EatScript{"SevPuriByTap", "sev_puri", "eat_by_tap.script", 0},
                      EatScript{"PaniPuriBites", "pani_puri", "eat_bites_pani_puri.script", 9},
                      EatScript{"SevPuriBites", "sev_puri", "eat_bites_sev_puri.script", 20}),
    harness::caseName<EatScript>);

}  // namespace

#endif
