#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bridge/interface_jni.h"
#include "engine/engine.h"
#include "engine/platform/sdl/sdl_backends.h"
#include "tests/bridge/java_vm_environment.h"

namespace {

// The bridge's trace lines, with a VM or without one.
class InterfaceJniTraceTest : public testing::Test {
  protected:
    void SetUp() override {
        engine_ = std::make_unique<eng::Engine>(
            eng::Engine::Options{},
            eng::sdlBackends(testing::TempDir() + "bridge_trace_settings",
                             std::make_unique<eng::RecordingAudioBackend>()));
        engine_->trace().setSink([this](const std::string& line) { lines_.push_back(line); });
    }
    void TearDown() override {
        InterfaceJNI::setJavaVM(nullptr);
        setStaticBool("com/chaatcorner/game/AppActivity", "throwNext", false);
    }

    static bool hasEvent(const std::string& line, const std::string& fields) {
        return line.find(fields) != std::string::npos;
    }

    std::unique_ptr<eng::Engine> engine_;
    std::vector<std::string> lines_;
};

TEST_F(InterfaceJniTraceTest, EveryCallLeavesItsLineEvenWithoutAVm) {
    InterfaceJNI::setJavaVM(nullptr);
    InterfaceJNI::IntertialCall();
    InterfaceJNI::BannerHide();
    InterfaceJNI::RateGame();
    InterfaceJNI::Share();
    InterfaceJNI::MoreGame();
    const char* names[] = {"IntertialCall", "BannerHide", "RateGame", "Share", "MoreGame"};
    ASSERT_EQ(lines_.size(), std::size(names));
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        EXPECT_TRUE(
            hasEvent(lines_[i], std::string(R"("ev":"bridge","call":")") + names[i] + "\"}"))
            << lines_[i];
    }
}

TEST_F(InterfaceJniTraceTest, AThrowingJavaMethodIsTracedAsAbsorbed) {
    InterfaceJNI::setJavaVM(testVm());
    setStaticBool("com/chaatcorner/game/AppActivity", "throwNext", true);
    InterfaceJNI::Share();
    InterfaceJNI::RateGame();
    ASSERT_EQ(lines_.size(), 3u);
    EXPECT_TRUE(hasEvent(lines_[0], R"("ev":"bridge","call":"Share"})")) << lines_[0];
    EXPECT_TRUE(
        hasEvent(lines_[1], R"("ev":"bridge_absorbed","call":"Share","why":"method threw")"))
        << lines_[1];
    EXPECT_TRUE(hasEvent(lines_[2], R"("ev":"bridge","call":"RateGame"})")) << lines_[2];
}

}  // namespace
