/*
 * Runs the built program on a recorded script and judges it from outside, by its exit code and the
 * trace it leaves. The trace is read once from start to end to rebuild the list of steps opened in
 * the SevPuri scene, and then searched for the sound and text of the closing pop-up. Without
 * CHAAT_BINARY the test is not compiled.
 */
#include <gtest/gtest.h>

#include <vector>

#include "assembly/assembly_steps.h"
#include "assembly/sev_steps.h"
#include "tests/support/headless_program.h"
#include "tests/support/sim_time.h"

using namespace harness::literals;

#ifdef CHAAT_BINARY

namespace {

using assembly::SevStep;
using assembly::Step;

}  // namespace

// The whole game, headless, from launch to the "Tap to Eat..." pop-up of Sev Puri.
TEST(SevPuriPlaythrough, ReachesTheTapToEatPopUpThroughEveryToppingInOrder) {
    const harness::ProgramFiles files("sev-playthrough");
    const harness::ProgramRun run =
        harness::playHeadless(files, harness::kStretches + "sev_puri_to_tap_to_eat.script", 5);
    ASSERT_NE(run.exitCode, -1);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_FALSE(run.trace.where("missing-asset").any());

    // The steps the scene opened, in order, from its arrival on.
    std::vector<int> steps;
    bool inScene = false;
    eng::Ticks popUpStep = harness::kNever;
    for (const harness::TraceLine& line : run.trace.all()) {
        // The flag follows the latest scene line, so steps opened in scenes before SevPuri are
        // left out of the list.
        if (line.ev() == "scene") inScene = line.get<std::string>("name") == "SevPuri";
        if (!inScene || line.ev() != "step") continue;
        const int step = line.get<int>("stepIndex");
        if (step == Step::kBite && popUpStep == harness::kNever) popUpStep = line.tick;
        // Because kNone is dropped, a step that closes and reopens is compared with itself:
        // kTamarindDip, kNone, kTamarindDip goes in once. The three dips of a chutney still show,
        // since a serve lies between them.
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
    ASSERT_NE(popUpStep, harness::kNever);
    // The search starts one tick after the step, so a pop-up sound in the step's own tick cannot
    // be mistaken for this one.
    const eng::Ticks opened =
        run.trace.where("sound", {{"file", "pop_up_open.mp3"}}).since(popUpStep + 1).first();
    EXPECT_EQ(opened, popUpStep + 1_s);
    EXPECT_TRUE(run.trace.where("node", {{"name", "taskLabel"}, {"image", "Tap to Eat..."}}).any());
}

#endif
