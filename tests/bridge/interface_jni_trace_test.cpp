/*
 * Checks the trace lines that calls into Java leave behind: one naming the call, made even when no
 * VM is set, and a second when the Java method throws. The fixture gives a real engine a sink that
 * gathers its lines in `trace_`; a test then picks the VM, makes its calls and compares the lines
 * in order.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bridge/interface_jni.h"
#include "engine/engine.h"
#include "engine/platform/sdl/sdl_backends.h"
#include "engine/recording_audio_backend.h"
#include "tests/bridge/java_vm_environment.h"
#include "tests/support/trace_reader.h"

namespace {

// The bridge's trace lines, with a VM or without one.
class InterfaceJniTraceTest : public testing::Test {
  protected:
    void SetUp() override {
        engine_ = std::make_unique<eng::Engine>(
            eng::Engine::Options{},
            eng::sdlBackends(testing::TempDir() + "bridge_trace_settings",
                             std::make_unique<eng::RecordingAudioBackend>()));
        // Set once the engine is built, so whatever it traces while being made stays out of
        // `trace_`.
        engine_->trace().setSink([this](const std::string& line) { trace_.add(line); });
    }
    void TearDown() override {
        // The VM pointer and the Java field are static and outlive the fixture: left as a test set
        // them, they would change the next one.
        InterfaceJNI::setJavaVM(nullptr);
        setStaticBool("com/chaatcorner/game/AppActivity", "throwNext", false);
    }

    std::unique_ptr<eng::Engine> engine_;
    harness::Trace trace_;
};

TEST_F(InterfaceJniTraceTest, EveryCallLeavesItsLineEvenWithoutAVm) {
    InterfaceJNI::setJavaVM(nullptr);
    InterfaceJNI::IntertialCall();
    InterfaceJNI::BannerHide();
    InterfaceJNI::RateGame();
    InterfaceJNI::Share();
    InterfaceJNI::MoreGame();
    std::vector<harness::Json> calls;
    for (const harness::TraceLine& line : trace_.all()) calls.push_back(line.event());
    EXPECT_EQ(calls, (std::vector<harness::Json>{R"({"ev":"bridge","call":"IntertialCall"})"_json,
                                                 R"({"ev":"bridge","call":"BannerHide"})"_json,
                                                 R"({"ev":"bridge","call":"RateGame"})"_json,
                                                 R"({"ev":"bridge","call":"Share"})"_json,
                                                 R"({"ev":"bridge","call":"MoreGame"})"_json}));
}

TEST_F(InterfaceJniTraceTest, AThrowingJavaMethodIsTracedAsAbsorbed) {
    InterfaceJNI::setJavaVM(testVm());
    // Set once, and Share alone throws: RateGame, called right after, leaves its own line and no
    // absorbed one, hence three lines and not four.
    setStaticBool("com/chaatcorner/game/AppActivity", "throwNext", true);
    InterfaceJNI::Share();
    InterfaceJNI::RateGame();
    ASSERT_EQ(trace_.size(), 3u);
    EXPECT_EQ(trace_.all()[0].event(), R"({"ev":"bridge","call":"Share"})"_json);
    EXPECT_TRUE(trace_.all()[1].holds(
        R"({"ev":"bridge_absorbed","call":"Share","why":"method threw"})"_json))
        << trace_.all()[1];
    EXPECT_EQ(trace_.all()[2].event(), R"({"ev":"bridge","call":"RateGame"})"_json);
}

}  // namespace
