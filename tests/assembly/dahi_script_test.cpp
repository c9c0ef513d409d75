#include <gtest/gtest.h>

#include <string>

#include "assembly/assembly_steps.h"
#include "tests/support/headless_program.h"

#ifdef CHAAT_BINARY

// The whole road of a Dahi Puri, headless through the game's binary, until the eating begins.
TEST(DahiScript, PlaysFromLaunchToTheTapToEatPopUp) {
    const harness::ProgramFiles files("dahi-script");
    const harness::ProgramRun run = harness::playHeadless(
        files, CHAAT_TEST_DATA "/../../scripts/stretches/dahi_puri_to_tap_to_eat.script", 5);
    ASSERT_NE(run.exitCode, -1);
    EXPECT_EQ(run.exitCode, 0) << run.errors;

    const std::string& lines = run.trace;
    EXPECT_NE(lines.find("\"ev\":\"scene\",\"name\":\"DahiPuri\""), std::string::npos);
    EXPECT_NE(lines.find("\"ev\":\"step\",\"stepIndex\":" + std::to_string(assembly::Step::kBite)),
              std::string::npos);
    EXPECT_NE(lines.find("\"name\":\"taskLabel\",\"image\":\"Tap to Eat...\""), std::string::npos);
    EXPECT_EQ(lines.find("\"ev\":\"missing-asset\""), std::string::npos);
}

#endif
