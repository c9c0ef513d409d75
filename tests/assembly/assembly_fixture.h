#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "assembly/assembly_scene.h"
#include "assembly/dahi_puri.h"
#include "assembly/pani_puri.h"
#include "assembly/sev_puri.h"
#include "engine/engine.h"
#include "engine/platform/headless/headless_runner.h"
#include "kit/dish.h"
#include "kit/level_index.h"
#include "kit/scene_layer.h"
#include "support/game_engine_harness.h"

using assembly::DahiStep;
using assembly::PaniStep;
using assembly::SevStep;
using assembly::Step;

// One assembly scene and how to make it.
struct Dish {
    const char* name;
    kit::Dish level;
    std::function<std::shared_ptr<AssemblyScene>()> make;
    eng::Vec2 masalaHomes[3];  // where the masala portion rests after each drop (design)
};

inline const Dish kDishes[] = {
    {"PaniPuri",
     kit::kPaniPuri,
     [] { return kit::SceneLayer::create<PaniPuri>(); },
     {{304, 282}, {304, 282}, {304, 282}}},
    {"DahiPuri",
     kit::kDahiPuri,
     [] { return kit::SceneLayer::create<DahiPuri>(); },
     {{304, 282}, {304, 282}, {304, 282}}},
    {"SevPuri",
     kit::kSevPuri,
     [] { return kit::SceneLayer::create<SevPuri>(); },
     {{175, 282}, {175, 282}, {304, 282}}},
};

// The child's part of the shared course: what to take at each step and where to put it
// (nothing: a tap).
struct CourseStep {
    int step;
    eng::Sprite* AssemblyScene::*take;
    eng::Sprite* AssemblyScene::*onto;
};

inline constexpr CourseStep kCourse[] = {
    {Step::kPourPotato, &AssemblyScene::alooBowl, &AssemblyScene::dropZone},
    {Step::kPourChickpea, &AssemblyScene::chanaBowl, &AssemblyScene::dropZone},
    {Step::kPourOnion, &AssemblyScene::onionBowl, &AssemblyScene::dropZone},
    {Step::kTomatoScoop1, &AssemblyScene::pourSpoon, &AssemblyScene::dropZone},
    {Step::kTomatoScoop2, &AssemblyScene::pourSpoon, &AssemblyScene::dropZone},
    {Step::kSalt, &AssemblyScene::saltShaker, &AssemblyScene::dropZone},
    {Step::kPourCoriander, &AssemblyScene::bhajiBowl, &AssemblyScene::dropZone},
    {Step::kMix, &AssemblyScene::mixTool, &AssemblyScene::dropZone},
    {Step::kToPlate, &AssemblyScene::nextButton, nullptr},
    {Step::kMasalaLeft, &AssemblyScene::mixBowl, &AssemblyScene::puri1},
    {Step::kMasalaMiddle, &AssemblyScene::mixBowl, &AssemblyScene::puri3},
    {Step::kMasalaRight, &AssemblyScene::mixBowl, &AssemblyScene::puri2},
};

inline void PrintTo(const Dish& dish, std::ostream* out) {
    *out << dish.name;
}

inline std::string dishName(const ::testing::TestParamInfo<Dish>& info) {
    return info.param.name;
}

// A headless engine over the game's asset folder running one assembly scene, every trace line,
// and every value stepIndex took, in order.
class AssemblyTest : public ::testing::TestWithParam<Dish> {
  protected:
    void SetUp() override {
        engine = harness::gameEngine(window, settingsPath(), lines);
        Level_Index = GetParam().level;
        scene = GetParam().make();
        ASSERT_NE(scene, nullptr);
        auto root = eng::Scene::create(GetParam().name);
        root->addChild(scene);
        engine->stage().runWithScene(root);
        engine->stage().addObserver([this] {
            if (steps.empty() || steps.back().step != scene->stepIndex)
                steps.push_back({now(), scene->stepIndex});
        });
        runner = std::make_unique<eng::HeadlessRunner>(engine->stage());
    }

    void TearDown() override {
        if (engine) engine->stage().reset();
        scene.reset();
        engine.reset();
        ::unlink(settingsPath().c_str());
    }

    double now() const { return eng::ticksToSeconds(engine->stage().now()); }
    void wait(double seconds) { runner->advance(seconds); }

    // Frames until `done` holds; false when it does not within `seconds`.
    bool runUntil(const std::function<bool()>& done, double seconds) {
        return harness::runUntil(engine->stage(), *runner, done, seconds);
    }
    bool untilStep(int step, double seconds = 15) {
        return runUntil([&] { return scene->stepIndex == step; }, seconds);
    }
    // The step is open and its object has come to rest.
    void untilOffered(int step) {
        ASSERT_TRUE(untilStep(step)) << "step " << step;
        wait(3);
    }

    static eng::Vec2 centreOf(const eng::Node* node) { return harness::windowCentreOf(*node); }
    void tap(eng::Vec2 at) {
        runner->tap(at);
        runner->frame();
    }
    void tapNode(const eng::Node* node) { tap(centreOf(node)); }
    // Takes `what` and drags it in `moves` even moves onto `onto`'s centre.
    void drag(const eng::Node* what, const eng::Node* onto, int moves = 4) {
        const eng::Vec2 from = centreOf(what);
        runner->press(from);
        runner->frame();
        const eng::Vec2 to = centreOf(onto);
        for (int i = 1; i <= moves; ++i) {
            runner->move(from + (to - from) * (static_cast<float>(i) / moves));
            runner->frame();
        }
        runner->release(to);
        runner->frame();
    }

    // Plays the shared course, each step once its object has come, up to (not including)
    // the step `stop`; the whole course when `stop` is kNone.
    void playCourse(int stop = Step::kNone) {
        for (const CourseStep& row : kCourse) {
            if (row.step == stop) {
                untilOffered(stop);
                return;
            }
            play(row);
        }
    }
    void play(const CourseStep& row) {
        untilOffered(row.step);
        if (row.onto)
            drag(scene.get()->*row.take, scene.get()->*row.onto);
        else
            tapNode(scene.get()->*row.take);
    }

    std::size_t count(const std::string& fragment) const {
        std::size_t n = 0;
        for (const std::string& line : lines) n += line.find(fragment) != std::string::npos;
        return n;
    }
    std::size_t pickUps() const { return count("\"file\":\"10 - tools selcet.mp3\""); }

    eng::Vec2 design(eng::Vec2 p) const { return scene->GetPositionMin(p); }
    // The node stands within half a point of `designPoint`.
    void expectAt(const eng::Node* node, eng::Vec2 designPoint, const char* what) const {
        const eng::Vec2 at = design(designPoint);
        EXPECT_NEAR(node->position().x, at.x, 0.5f) << what;
        EXPECT_NEAR(node->position().y, at.y, 0.5f) << what;
    }

    static std::string settingsPath() {
        return "/tmp/chaat-assembly-test-" + std::to_string(::getpid()) + ".settings";
    }

    // The window the scene is built for; a fixture may set another before SetUp.
    eng::Size window{1136, 640};
    std::unique_ptr<eng::Engine> engine;
    std::shared_ptr<AssemblyScene> scene;
    std::unique_ptr<eng::HeadlessRunner> runner;
    std::vector<std::string> lines;
    struct StepChange {
        double t;
        int step;
    };
    std::vector<StepChange> steps;
};
