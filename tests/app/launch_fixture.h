#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/headless/headless_runner.h"
#include "support/game_engine_harness.h"

// A headless engine over the game's own asset folder, a settings file of the test's own,
// and every trace line. Nodes are found by name in the running scene.
class FrontTest : public ::testing::Test {
  protected:
    void SetUp() override { ::unlink(settingsPath().c_str()); }

    void TearDown() override {
        if (engine) engine->stage().reset();
        engine.reset();
        ::unlink(settingsPath().c_str());
    }

    void makeEngine(eng::Size window = {1136, 640},
                    const std::string& assetDir = CHAAT_SOURCE_DIR "/assets") {
        engine = harness::gameEngine(window, settingsPath(), lines, assetDir, &recorder);
        runner = std::make_unique<eng::HeadlessRunner>(engine->stage());
    }

    double now() const { return eng::ticksToSeconds(engine->stage().now()); }
    void wait(double seconds) { runner->advance(seconds); }

    std::string sceneName() const {
        eng::Scene* scene = engine->stage().runningScene();
        return scene ? scene->name() : std::string();
    }
    eng::Node* node(const std::string& name) const {
        eng::Scene* scene = engine->stage().runningScene();
        return scene ? scene->findByName(name) : nullptr;
    }
    // Window point of a node's box centre.
    eng::Vec2 centreOf(const std::string& name) const {
        eng::Node* n = node(name);
        EXPECT_NE(n, nullptr) << name;
        if (!n) return {};
        EXPECT_FALSE(n->boundingBox().empty()) << name << " has no picture";
        return harness::windowCentreOf(*n);
    }
    // Taps and lets the frame that delivers it run; returns the moment of the tap.
    double tap(eng::Vec2 at) {
        const double t = now();
        runner->tap(at);
        runner->frame();
        return t;
    }
    double tapNode(const std::string& name) { return tap(centreOf(name)); }

    // Moments of the trace lines holding `fragment`, from `since` on.
    std::vector<double> timesOf(const std::string& fragment, double since = 0) const {
        return harness::timesOf(lines, fragment, since);
    }
    double firstTimeOf(const std::string& fragment, double since = 0) const {
        auto t = timesOf(fragment, since);
        return t.empty() ? -1 : t.front();
    }
    static std::string sceneLine(const std::string& name) {
        return "\"ev\":\"scene\",\"name\":\"" + name + "\"";
    }
    static std::string bridgeLine(const std::string& call) {
        return "\"ev\":\"bridge\",\"call\":\"" + call + "\"";
    }
    static std::string soundLine(const std::string& file) {
        return "\"ev\":\"sound\",\"file\":\"" + file + "\"";
    }

    static std::string settingsPath() {
        return "/tmp/chaat-front-test-" + std::to_string(::getpid()) + ".settings";
    }

    std::unique_ptr<eng::Engine> engine;
    eng::RecordingAudioBackend* recorder = nullptr;
    std::unique_ptr<eng::HeadlessRunner> runner;
    std::vector<std::string> lines;
};

// The tolerance of a timing check: an action starts in the frame after it is run, and the
// trace rounds to milliseconds.
inline constexpr double kNear = kFrame + 0.001;
