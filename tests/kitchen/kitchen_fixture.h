#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/headless/headless_runner.h"
#include "kit/dish.h"
#include "kit/level_index.h"
#include "kit/scene_layer.h"
#include "kitchen/play_area.h"
#include "support/game_engine_harness.h"

using kitchen::Step;

// A headless engine over the game's own asset folder, a running PlayArea, every trace line,
// and the moments at which the kitchen's step changed.
class KitchenTest : public ::testing::Test {
  protected:
    struct StepChange {
        double t;
        int step;
    };

    void TearDown() override {
        if (engine) engine->stage().reset();
        kitchen.reset();
        engine.reset();
        ::unlink(settingsPath().c_str());
    }

    void start(eng::Size window = {1136, 640}, int dish = kit::kPaniPuri) {
        engine = harness::gameEngine(window, settingsPath(), lines);
        Level_Index = dish;
        kitchen = kit::SceneLayer::create<PlayArea>();
        ASSERT_NE(kitchen, nullptr);
        auto scene = eng::Scene::create("PlayArea");
        scene->addChild(kitchen);
        engine->stage().runWithScene(scene);
        engine->stage().addObserver([this] {
            if (steps.empty() || steps.back().step != kitchen->stepIndex)
                steps.push_back({now(), kitchen->stepIndex});
        });
        runner = std::make_unique<eng::HeadlessRunner>(engine->stage());
    }

    double now() const { return eng::ticksToSeconds(engine->stage().now()); }
    void wait(double seconds) { runner->advance(seconds); }

    // Frames until `done` holds; false when it does not within `seconds`.
    bool runUntil(const std::function<bool()>& done, double seconds = 30) {
        return harness::runUntil(engine->stage(), *runner, done, seconds);
    }
    bool untilStep(int step, double seconds = 30) {
        return runUntil([&] { return kitchen->stepIndex == step; }, seconds);
    }

    eng::Node* node(const std::string& name) const { return kitchen->findByName(name); }
    // Window point of a node's box centre (the layer covers the window from its origin).
    eng::Vec2 centreOf(const std::string& name) const {
        eng::Node* n = node(name);
        EXPECT_NE(n, nullptr) << name;
        return harness::windowCentreOf(*n);
    }
    // A window point inside `name`'s box but outside the boxes of `before` (the sprites a
    // touch tests first).
    eng::Vec2 ownPointOf(const std::string& name, const std::vector<std::string>& before) const {
        const eng::Rect box = node(name)->boundingBox();
        for (int i = 1; i < 20; ++i)
            for (int j = 1; j < 20; ++j) {
                const eng::Vec2 p{box.minX() + box.size.width * i / 20,
                                  box.minY() + box.size.height * j / 20};
                bool free = true;
                for (const std::string& other : before)
                    if (node(other)->boundingBox().contains(p)) free = false;
                if (free) return p;
            }
        ADD_FAILURE() << "no point of " << name << " is free of the others";
        return box.center();
    }
    bool hasBox(const std::string& name) const { return !node(name)->boundingBox().empty(); }

    // Returns the moment the tap was delivered.
    double tap(eng::Vec2 at) {
        const double t = now();
        runner->tap(at);
        runner->frame();
        return t;
    }
    double tapNode(const std::string& name) { return tap(centreOf(name)); }
    void press(eng::Vec2 at) {
        runner->press(at);
        runner->frame();
    }
    void moveTo(eng::Vec2 at) {
        runner->move(at);
        runner->frame();
    }
    void release(eng::Vec2 at) {
        runner->release(at);
        runner->frame();
    }
    // Takes `what` and drags it in a few moves onto `onto`'s centre (where it is once `what`
    // has been taken); returns the moment of the move that dropped it (of the last move when
    // none did).
    double drag(const std::string& what, const std::string& onto) {
        return dragFrom(centreOf(what), onto);
    }
    double dragFrom(eng::Vec2 from, const std::string& onto) {
        press(from);
        const eng::Vec2 to = centreOf(onto);
        double dropped = -1;
        for (int i = 1; i <= 4; ++i) {
            const double t = now();
            const bool armed = kitchen->dragMode != Step::kNone;
            moveTo(from + (to - from) * (i / 4.0f));
            if (armed && kitchen->dragMode == Step::kNone && dropped < 0) dropped = t;
            if (dropped < 0 && i == 4) dropped = t;
        }
        release(to);
        return dropped;
    }

    // Moments of the trace lines that contain `fragment`, from `since` on.
    std::vector<double> timesOf(const std::string& fragment, double since = 0) const {
        return harness::timesOf(lines, fragment, since);
    }
    double firstTimeOf(const std::string& fragment, double since = 0) const {
        auto t = timesOf(fragment, since);
        return t.empty() ? -1 : t.front();
    }
    double stepTime(int step, double since = 0) const {
        for (const StepChange& c : steps)
            if (c.step == step && c.t >= since - 1e-9) return c.t;
        return -1;
    }
    // Where the first particle burst of `file` from `since` on was placed (layer coordinates).
    eng::Vec2 burstPlace(const std::string& file, double since = 0) const {
        for (const std::string& line : lines) {
            if (line.find("\"ev\":\"particle\",\"file\":\"" + file + "\"") == std::string::npos)
                continue;
            if (harness::stampOf(line) < since - 1e-9) continue;
            return {std::stof(line.substr(line.find("\"x\":") + 4)),
                    std::stof(line.substr(line.find("\"y\":") + 4))};
        }
        ADD_FAILURE() << "no burst of " << file;
        return {};
    }
    // Moments at which any praise word was heard, from `since` on.
    std::vector<double> praiseTimes(double since) const {
        static const char* const kPraise[] = {
            "Excellent.mp3",  "thatsGreat.mp3",  "awesome1.mp3",     "excellent_01.mp3",
            "fantastic.mp3",  "good_job_01.mp3", "nice.mp3",         "Awesome.mp3",
            "perfect-04.mp3", "Superb.mp3",      "well_done_01.mp3", "woow_01.mp3"};
        std::vector<double> out;
        for (const char* file : kPraise)
            for (double t : timesOf(sound(file), since)) out.push_back(t);
        std::sort(out.begin(), out.end());
        return out;
    }
    eng::Vec2 stretched(float x, float y) const { return kitchen->GetPositionMin({x, y}); }
    static std::string sound(const std::string& file) {
        return "\"ev\":\"sound\",\"file\":\"" + file + "\"";
    }

    // Skips the advertisement break and the line-up up to the button that starts the work.
    void toLineUpButton() {
        ASSERT_TRUE(untilStep(Step::kLineUp, 10));
        ASSERT_TRUE(runUntil([&] { return node("nextButtonStill")->visible(); }, 10));
        ASSERT_TRUE(runUntil([&] { return kitchen->touchListener->enabled(); }, 10));
    }

    // Waits for the object of `step` to arrive: the hint hand starts when it has.
    void untilOffered(int step) {
        ASSERT_TRUE(untilStep(step, 15)) << "step " << step;
        ASSERT_TRUE(runUntil([&] { return node("hintHand")->visible(); }, 5)) << "step " << step;
    }

    // The child's part of each stage, the quickest way through.
    void playDough() {
        toLineUpButton();
        tapNode("nextButtonStill");
        for (auto [step, container] :
             {std::pair{Step::kFlour, "flourBag"}, std::pair{Step::kSalt, "saltShaker"},
              std::pair{Step::kSuji, "sujiBag"}}) {
            untilOffered(step);
            drag(container, "dropZone");
        }
        untilOffered(Step::kWater);
        tapNode("waterCupBack");
        untilOffered(Step::kMix);
        drag("mixTool", "dropZone");
        ASSERT_TRUE(untilStep(Step::kToRolling, 10));
    }
    // Returns the moments of the three taps on the pin.
    std::vector<double> playRolling() {
        std::vector<double> pinTaps;
        tapNode("nextButton");
        for (auto [take, roll, dish] :
             {std::tuple{Step::kBall1ToBoard, Step::kRollBall1, Step::kPuri1ToDish},
              std::tuple{Step::kBall2ToBoard, Step::kRollBall2, Step::kPuri2ToDish},
              std::tuple{Step::kBall3ToBoard, Step::kRollBall3, Step::kPuri3ToDish}}) {
            untilOffered(take);
            drag("doughBall", "dropZone");
            if (take == Step::kBall1ToBoard) {
                untilOffered(Step::kPinToBoard);
                drag("roller", "dropZone");
            }
            untilOffered(roll);
            pinTaps.push_back(tapNode("roller"));
            untilOffered(dish);
            drag("doughBall", "puriDish");
        }
        EXPECT_TRUE(untilStep(Step::kToStove, 5));
        return pinTaps;
    }
    // From the next button of step 19 to the knob, ready for the fire. Returns the moment of
    // the tap on the knob panel.
    double playToKnob() {
        tapNode("nextButton");
        untilOffered(Step::kOil);
        drag("oilBottle", "dropZone");
        untilOffered(Step::kKnobForFire);
        const double t = tapNode("stoveKnobPanel");
        EXPECT_EQ(kitchen->stepIndex, Step::kFireOn);
        wait(0.6);  // the knob grows to its full size
        return t;
    }
    void playFryingFromFire() {
        tapNode("stoveKnob");
        ASSERT_TRUE(untilStep(Step::kRawPuris, 15));
        for (const char* puri : {"puri3", "puri2", "puri1"}) drag(puri, "panDropZone");
        playFromLadle();
    }
    void playFromLadle() {
        untilOffered(Step::kLadle);
        drag("fryToolBack", "dropZone");
        untilOffered(Step::kCarryPuris);
        tapNode("fryToolBack");
        untilOffered(Step::kKnobForOff);
        tapNode("stoveKnobPanel");
        wait(0.6);
        tapNode("stoveKnob");
        ASSERT_TRUE(untilStep(Step::kLeave, 5));
        tapNode("nextButton");
    }

    static std::string settingsPath() {
        return "/tmp/chaat-kitchen-test-" + std::to_string(::getpid()) + ".settings";
    }

    std::unique_ptr<eng::Engine> engine;
    std::shared_ptr<PlayArea> kitchen;
    std::unique_ptr<eng::HeadlessRunner> runner;
    std::vector<std::string> lines;
    std::vector<StepChange> steps;
};

// A position within half a point of where it should be.
inline void expectAt(eng::Vec2 actual, eng::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.5f);
    EXPECT_NEAR(actual.y, expected.y, 0.5f);
}
