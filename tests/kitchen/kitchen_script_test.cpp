/*
 * Runs the built game headless on each kitchen script with a fixed seed of 7 and judges it by the
 * trace it leaves: the named assembly scene must appear there and no missing asset may. It is
 * built only where CHAAT_BINARY is defined.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/headless_program.h"

#ifdef CHAAT_BINARY

namespace {

struct ScriptCase {
    const char* script;
    const char* scene;
};

}  // namespace

class KitchenScriptTest : public ::testing::TestWithParam<ScriptCase> {};

// The kitchen scripts play the game from launch to the dish's assembly scene, headless.
TEST_P(KitchenScriptTest, PlaysFromLaunchToTheAssemblyScene) {
    const ScriptCase& c = GetParam();
    const harness::ProgramFiles files("kitchen-script");
    const harness::ProgramRun run = harness::playHeadless(files, harness::kStretches + c.script, 7);
    // An exit code of -1 stops the test at once; another non-zero code fails it but still lets the
    // trace be checked.
    ASSERT_NE(run.exitCode, -1);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(run.trace.where("scene", {{"name", c.scene}}).any());
    EXPECT_FALSE(run.trace.where("missing-asset").any());
}
INSTANTIATE_TEST_SUITE_P(Dishes, KitchenScriptTest,
                         ::testing::Values(ScriptCase{"kitchen_to_pani_puri.script", "PaniPuri"},
                                           ScriptCase{"kitchen_to_dahi_puri.script", "DahiPuri"},
                                           ScriptCase{"kitchen_to_sev_puri.script", "SevPuri"}));

#endif
