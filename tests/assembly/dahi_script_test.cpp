#include <gtest/gtest.h>

#include <string>

#include "assembly/assembly_steps.h"
#include "tests/support/headless_program.h"

#ifdef CHAAT_BINARY

// The whole road of a Dahi Puri, headless through the game's binary, until the eating begins.
TEST(DahiScript, PlaysFromLaunchToTheTapToEatPopUp) {
    const harness::ProgramFiles files("dahi-script");
    const harness::ProgramRun run =
        harness::playHeadless(files, harness::kStretches + "dahi_puri_to_tap_to_eat.script", 5);
    ASSERT_NE(run.exitCode, -1);
    EXPECT_EQ(run.exitCode, 0) << run.errors;

    EXPECT_TRUE(run.trace.where("scene", {{"name", "DahiPuri"}}).any());
    EXPECT_TRUE(run.trace.where("step", {{"stepIndex", assembly::Step::kBite}}).any());
    EXPECT_TRUE(run.trace.where("node", {{"name", "taskLabel"}, {"image", "Tap to Eat..."}}).any());
    EXPECT_FALSE(run.trace.where("missing-asset").any());
}

#endif
