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

// A current engine on the test pictures, a trace caught line by line, settings in a scratch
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
        engine = std::make_unique<eng::Engine>(
            options, eng::sdlBackends((scratch / "settings.txt").string()));
        engine->setViewFactory(eng::headlessViews());
        engine->trace().setSink([this](const std::string& line) { lines.push_back(line); });
        scene = eng::Scene::create("TestScene");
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

    // The trace lines holding `text`, without their time stamps.
    std::vector<std::string> linesWith(const std::string& text) const {
        std::vector<std::string> out;
        for (const std::string& l : lines) {
            if (l.find(text) == std::string::npos) continue;
            const auto comma = l.find(',');
            out.push_back(comma == std::string::npos ? l : l.substr(comma + 1));
        }
        return out;
    }

    std::filesystem::path scratch;
    std::unique_ptr<eng::Engine> engine;
    std::shared_ptr<eng::Scene> scene;
    std::unique_ptr<eng::HeadlessRunner> runner;
    std::vector<std::string> lines;
};
