#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "kit/dish.h"
#include "kit/level_index.h"
#include "kitchen/play_area.h"
#include "tests/support/praise_words.h"
#include "tests/support/scene_fixture.h"

using kitchen::Step;

// PlayArea running for one dish, and the child's part of each stage.
class KitchenTest : public harness::SceneTest<PlayArea> {
  protected:
    void start(eng::Size window = harness::kDesignWindow, int dish = kit::kPaniPuri) {
        makeEngine(window);
        Level_Index = dish;
        runScene(kit::SceneLayer::create<PlayArea>());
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

    // Where the first burst of `file` from `since` on was placed (layer coordinates).
    eng::Vec2 burstPlace(const std::string& file, eng::Ticks since = 0) const {
        const auto bursts = trace.where("particle", {{"file", file}}).since(since).lines();
        if (bursts.empty()) {
            ADD_FAILURE() << "no burst of " << file;
            return {};
        }
        return {bursts.front().get<float>("x"), bursts.front().get<float>("y")};
    }
    // Moments at which any praise word was heard, from `since` on.
    std::vector<eng::Ticks> praiseTicks(eng::Ticks since) const {
        std::vector<eng::Ticks> out;
        for (const harness::TraceLine& line : trace.where("sound").since(since).lines())
            if (harness::isPraise(line.get<std::string>("file"))) out.push_back(line.tick);
        return out;
    }
    eng::Vec2 stretched(float x, float y) const { return scene->GetPositionMin({x, y}); }

    // Skips the advertisement break and the line-up up to the button that starts the work.
    void toLineUpButton() {
        ASSERT_TRUE(untilStep(Step::kLineUp, 10));
        ASSERT_TRUE(runUntil([&] { return node("nextButtonStill")->visible(); }, 10));
        ASSERT_TRUE(runUntil([&] { return scene->touchListener->enabled(); }, 10));
    }

    // Waits for the object of `step` to arrive: the hint hand starts when it has.
    void untilOffered(int step) {
        ASSERT_TRUE(untilStep(step, 15)) << "step " << step;
        ASSERT_TRUE(runUntil([&] { return node("hintHand")->visible(); }, 5)) << "step " << step;
    }

    // The child's part of each stage, the quickest way through.
    void playDough() {
        playDoughToTheSpoon();
        drag("mixTool", "dropZone");
        ASSERT_TRUE(untilStep(Step::kToRolling, 10));
    }
    // The dough's ingredients, up to the mixing spoon on offer.
    void playDoughToTheSpoon() {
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
    }
    // Returns the moments of the three taps on the pin.
    std::vector<eng::Ticks> playRolling() {
        std::vector<eng::Ticks> pinTaps;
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
    eng::Ticks playToKnob() {
        tapNode("nextButton");
        untilOffered(Step::kOil);
        drag("oilBottle", "dropZone");
        untilOffered(Step::kKnobForFire);
        const eng::Ticks t = tapNode("stoveKnobPanel");
        EXPECT_EQ(scene->stepIndex, Step::kFireOn);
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
};

// A position within half a point of where it should be.
inline void expectAt(eng::Vec2 actual, eng::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.5f);
    EXPECT_NEAR(actual.y, expected.y, 0.5f);
}
