#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "assembly/assembly_steps.h"
#include "assembly/sev_steps.h"
#include "tests/support/headless_program.h"

#ifdef CHAAT_BINARY

namespace {

using assembly::SevStep;
using assembly::Step;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

int stepOf(const std::string& line) {
    const std::string key = "\"stepIndex\":";
    return std::stoi(line.substr(line.find(key) + key.size()));
}

double stampOf(const std::string& line) {
    return std::stod(line.substr(line.find("\"t\":") + 4));
}

bool has(const std::string& line, const std::string& fragment) {
    return line.find(fragment) != std::string::npos;
}

}  // namespace

// The whole game, headless, from launch to the "Tap to Eat..." pop-up of Sev Puri.
TEST(SevPuriPlaythrough, ReachesTheTapToEatPopUpThroughEveryToppingInOrder) {
    const harness::ProgramFiles files("sev-playthrough");
    const harness::ProgramRun run = harness::playHeadless(
        files, CHAAT_TEST_DATA "/../../scripts/stretches/sev_puri_to_tap_to_eat.script", 5);
    ASSERT_NE(run.exitCode, -1);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    const std::vector<std::string> lines = linesOf(run.trace);

    // The steps the scene opened, in order, from its arrival on.
    std::vector<int> steps;
    bool inScene = false;
    double popUpStep = -1;
    for (const std::string& line : lines) {
        EXPECT_FALSE(has(line, "\"ev\":\"missing-asset\"")) << line;
        if (has(line, "\"ev\":\"scene\"")) inScene = has(line, "\"name\":\"SevPuri\"");
        if (!inScene || !has(line, "\"ev\":\"step\"")) continue;
        const int step = stepOf(line);
        if (step == Step::kBite && popUpStep < 0) popUpStep = stampOf(line);
        if (step != Step::kNone && (steps.empty() || steps.back() != step)) steps.push_back(step);
    }
    // clang-format off
    const std::vector<int> expected = {
        Step::kPourPotato, Step::kPourChickpea, Step::kPourOnion, Step::kTomatoScoop1,
        Step::kTomatoScoop2, Step::kSalt, Step::kPourCoriander, Step::kMix, Step::kToPlate,
        Step::kMasalaLeft, Step::kMasalaMiddle, Step::kMasalaRight,
        SevStep::kOnionLeft, SevStep::kOnionMiddle, SevStep::kOnionRight,
        SevStep::kTomatoLeft, SevStep::kTomatoMiddle, SevStep::kTomatoRight,
        SevStep::kTamarindDip, SevStep::kTamarindServe, SevStep::kTamarindDip,
        SevStep::kTamarindServe, SevStep::kTamarindDip, SevStep::kTamarindServe,
        SevStep::kGarlicDip, SevStep::kGarlicServe, SevStep::kGarlicDip,
        SevStep::kGarlicServe, SevStep::kGarlicDip, SevStep::kGarlicServe,
        SevStep::kGreenDip, SevStep::kGreenServe, SevStep::kGreenDip,
        SevStep::kGreenServe, SevStep::kGreenDip, SevStep::kGreenServe,
        Step::kSevLeft, Step::kSevMiddle, Step::kSevRight,
        Step::kCorianderLeft, Step::kCorianderMiddle, Step::kCorianderRight,
        Step::kBite,
    };
    // clang-format on
    EXPECT_EQ(steps, expected);

    // The pop-up opens a second after step 39, as the coriander bowl has left, with its text.
    ASSERT_GE(popUpStep, 0);
    double opened = -1;
    bool text = false;
    for (const std::string& line : lines) {
        if (opened < 0 && has(line, "\"file\":\"pop_up_open.mp3\"") && stampOf(line) > popUpStep)
            opened = stampOf(line);
        text = text ||
               (has(line, "\"name\":\"taskLabel\"") && has(line, "\"image\":\"Tap to Eat...\""));
    }
    EXPECT_NEAR(opened - popUpStep, 1.0, 0.02);
    EXPECT_TRUE(text);
}

#endif
