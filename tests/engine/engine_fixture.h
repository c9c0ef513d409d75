#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/layer.h"
#include "engine/platform/headless/headless_runner.h"
#include "engine/platform/headless/headless_view.h"
#include "engine/platform/sdl/sdl_backends.h"
#include "tests/support/trace_reader.h"

// A current engine on the test pictures, its trace read as it is written, settings in a scratch
// folder and a running scene to hang nodes on.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scratch = std::filesystem::temp_directory_path() /
                  ("chaat-engine-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(scratch);
        eng::Engine::Options options;
        options.assetDir = std::string(CHAAT_TEST_DATA) + "/engine";
        // Several decoding helpers on any machine, so pictures decode side by side everywhere.
        options.decodeHelpers = 3;
        engine = std::make_unique<eng::Engine>(
            options, eng::sdlBackends((scratch / "settings.txt").string()));
        engine->setViewFactory(eng::headlessViews());
        engine->trace().setSink([this](const std::string& line) { trace.add(line); });
        scene = eng::Scene::create("TestScene", eng::stage().windowSize());
        engine->stage().runWithScene(scene);
        runner = std::make_unique<eng::HeadlessRunner>(engine->stage());
    }

    void TearDown() override {
        runner.reset();
        scene.reset();
        engine.reset();
        std::filesystem::remove_all(scratch);
    }

    // A plain node of the given size, added to the running scene.
    eng::Node* addBox(eng::Size size = {10, 10}) {
        auto n = std::make_shared<eng::Node>();
        n->setContentSize(size);
        return scene->add(std::move(n));
    }

    // The events of kind `ev` so far, without their times.
    std::vector<harness::Json> events(const std::string& ev) const {
        return trace.where(ev).events();
    }

    std::filesystem::path scratch;
    std::unique_ptr<eng::Engine> engine;
    std::shared_ptr<eng::Scene> scene;
    std::unique_ptr<eng::HeadlessRunner> runner;
    harness::Trace trace;
};
