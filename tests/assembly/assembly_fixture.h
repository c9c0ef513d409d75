#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "assembly/assembly_scene.h"
#include "assembly/dahi_puri.h"
#include "assembly/pani_puri.h"
#include "assembly/sev_puri.h"
#include "kit/dish.h"
#include "kit/level_index.h"
#include "kit/scene_layer.h"
#include "tests/support/scene_fixture.h"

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

// One assembly scene running, the dish of the test's parameter.
class AssemblyTest : public harness::SceneTest<AssemblyScene, ::testing::TestWithParam<Dish>> {
  protected:
    void SetUp() override {
        makeEngine(window);
        Level_Index = GetParam().level;
        runScene(GetParam().make());
    }

    // The step is open and its object has come to rest.
    void untilOffered(int step) {
        ASSERT_TRUE(untilStep(step)) << "step " << step;
        wait(3);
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

    eng::Vec2 design(eng::Vec2 p) const { return scene->GetPositionMin(p); }
    // The node stands within half a point of `designPoint`.
    void expectAt(const eng::Node* node, eng::Vec2 designPoint, const char* what) const {
        const eng::Vec2 at = design(designPoint);
        EXPECT_NEAR(node->position().x, at.x, 0.5f) << what;
        EXPECT_NEAR(node->position().y, at.y, 0.5f) << what;
    }

    // The window the scene is built for; a fixture may set another before SetUp.
    eng::Size window = harness::kDesignWindow;
};
