#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_application.h"
#include "engine/engine.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/headless/headless_view.h"
#include "engine/platform/sdl/sdl_backends.h"
#include "kit/kitchen_scene.h"
#include "kit/step_trace.h"
#include "player/run_loop.h"
#include "player/script_parser.h"
#include "player/script_runner.h"
#include "tests/support/trace_reader.h"

// A small kitchen scene of the tests' own: a 40x20 "button" at (300, 200) with a "badge"
// inside it and a hidden "secret". Touching the button starts a drag (step 2, drag 1) with a
// sound picked by the random source; dragging it past x = 600 drops it (step 3, drag 0).
// Half a second after it starts, touch goes off for half a second.
class StepScene : public kit::KitchenScene {
  public:
    const char* className() const override { return "StepScene"; }
    void CallAllItem() override {}

    eng::Sprite* button = nullptr;

    void TouchOnSprite() override {
        if (!button->boundingBox().contains(touchPoint)) return;
        stepIndex = 2;
        dragMode = 1;
        CallSound(eng::randomSource().next() % 2 ? "pick_a.mp3" : "pick_b.mp3");
    }
    void onTouchMoved(const std::vector<eng::Touch>& touches) override {
        if (dragMode != 1) return;
        const eng::Vec2 at = layerPoint(touches);
        button->setPosition(at);
        if (at.x <= 600) return;
        stepIndex = 3;
        dragMode = 0;
        CallSound("drop.mp3");
    }

  protected:
    bool init() override {
        if (!initKitchen()) return false;
        stepIndex = 1;
        button = makeSprite("button", "button.png", {300, 200}, 1.0f, 1);
        makeSprite("badge", "button.png", {10, 5}, 0.5f, 1, button);
        makeSprite("secret", "button.png", {50, 50}, 1.0f, 1)->setVisible(false);
        scheduleOnce(
            "off", [this](float) { TouchEnable(false); }, 0.5);
        scheduleOnce(
            "on", [this](float) { TouchEnable(true); }, 1.0);
        return true;
    }
};

// Stops and restarts the frame loop, as the game does.
class TestApp : public eng::Application {
  public:
    bool onLaunchFinished() override { return true; }
    void onEnterBackground() override { eng::stage().stopAnimation(); }
    void onEnterForeground() override { eng::stage().startAnimation(); }
};

// A headless engine over tests/data/scripts running StepScene, every trace line kept.
class ScriptTest : public ::testing::Test {
  protected:
    void TearDown() override {
        if (engine) engine->stage().reset();
        engine.reset();
        ::unlink(settingsPath().c_str());
    }

    void start(eng::Size window = {1136, 640}, std::uint32_t seed = 1) {
        makeEngine(CHAAT_TEST_DATA "/scripts", window, seed);
        auto scene = eng::Scene::create("StepScene", eng::stage().windowSize());
        layer = scene->add(kit::SceneLayer::create<StepScene>());
        // What a launch of the game starts.
        kit::traceStepsAndLevel(engine->stage());
        engine->stage().runWithScene(scene);
    }

    // The real game over its own asset pack, launched as the program launches it.
    eng::Application& startGame() {
        makeEngine(CHAAT_SOURCE_DIR "/assets", {1136, 640}, 1);
        GameEntryPoint();
        gameApplication()->onLaunchFinished();
        return *gameApplication();
    }

    void makeEngine(const std::string& assetDir, eng::Size window, std::uint32_t seed) {
        if (engine) engine->stage().reset();
        engine.reset();
        trace.clear();
        eng::Engine::Options options;
        options.assetDir = assetDir;
        options.seed = seed;
        options.windowSize = window;
        engine = std::make_unique<eng::Engine>(options, eng::sdlBackends(settingsPath()));
        engine->setViewFactory(eng::headlessViews());
        engine->trace().setSink([this](const std::string& line) { trace.add(line); });
        eng::Stage& stage = engine->stage();
        stage.setView(engine->createView("test"));
    }

    script::RunResult run(const std::string& text) {
        const script::Script parsed = script::parseScript(text);
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        script::Runner runner(*engine, app, platform, "");
        return runner.run(parsed);
    }

    // The events of kind `ev` so far, without their times.
    std::vector<harness::Json> events(const std::string& ev) const {
        return trace.where(ev).events();
    }

    eng::Ticks now() const { return engine->stage().now(); }

    static std::string settingsPath() {
        return "/tmp/chaat-script-test-" + std::to_string(::getpid()) + ".txt";
    }

    std::unique_ptr<eng::Engine> engine;
    TestApp app;
    eng::HeadlessPlatform platform;
    StepScene* layer = nullptr;
    harness::Trace trace;
};
