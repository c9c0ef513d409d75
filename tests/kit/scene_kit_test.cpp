/*
 * Checks the common scene layer through a minimal scene of one sprite: coordinate scaling, the
 * touch switch, particle bursts and node names. The fixture starts that scene in a window of a
 * chosen size and runs one frame before a test looks at it. Windows other than the design's 1136
 * by 640 make the scale factors differ from 1, so that a scaled value can be told from an unscaled
 * one.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "kit/scene_layer.h"
#include "tests/support/case_name.h"
#include "tests/support/scene_fixture.h"

namespace {

// The smallest scene: one sprite, and a record of the touches that reached it.
class ProbeLayer : public kit::SceneLayer {
  public:
    const char* className() const override { return "ProbeLayer"; }
    void TouchOnSprite() override { touched.push_back(touchPoint); }

    eng::Sprite* plate = nullptr;
    std::vector<eng::Vec2> touched;

  protected:
    bool init() override {
        // If initKit fails the build stops here and plate stays null.
        if (!initKit()) return false;
        plate = makeSprite("plate", "Dish.png", GetPositionMin({568, 320}), minScale, 3);
        return true;
    }
};

class SceneKitTest : public harness::SceneTest<ProbeLayer> {
  protected:
    // The caller gets shared ownership of the layer, so its fields stay readable for the whole
    // test.
    std::shared_ptr<ProbeLayer> startProbe(eng::Size window = harness::kDesignWindow) {
        start(window);
        runner->frame();
        return scene;
    }
};

struct ScaleCase {
    const char* name;
    eng::Size window;
    // In every row minScale is the smaller of scaleX and scaleY.
    float scaleX, scaleY, minScale;
    eng::Vec2 design, compressed;
};
void PrintTo(const ScaleCase& c, std::ostream* out) {
    *out << c.name;
}

class ScaleFactors : public SceneKitTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleFactors, FollowTheWindow) {
    const ScaleCase& c = GetParam();
    auto layer = startProbe(c.window);
    EXPECT_FLOAT_EQ(layer->scaleX, c.scaleX);
    EXPECT_FLOAT_EQ(layer->scaleY, c.scaleY);
    EXPECT_FLOAT_EQ(layer->minScale, c.minScale);
    // Each axis is stretched by its own factor: in the 1024 by 768 window a design y of 100
    // becomes 120, while x shrinks by 1024/1136.
    const eng::Vec2 stretched = layer->GetPositionMin(c.design);
    EXPECT_FLOAT_EQ(stretched.x, c.design.x * c.scaleX);
    EXPECT_FLOAT_EQ(stretched.y, c.design.y * c.scaleY);
    // The expected points scale both axes by minScale, then shift x by half the width left over.
    // At 2272 wide that is (2272 - 1136) / 2 = 568, so x 568 lands on 1136 and x -568 on 0. The y
    // axis gets no shift: in the window 1280 high, 320 stays 320.
    const eng::Vec2 centred = layer->GetPositionMinCompress(c.design);
    EXPECT_FLOAT_EQ(centred.x, c.compressed.x);
    EXPECT_FLOAT_EQ(centred.y, c.compressed.y);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ScaleFactors,
    ::testing::Values(
        // The design window: nothing moves.
        ScaleCase{"DesignCentre", {1136, 640}, 1, 1, 1, {568, 320}, {568, 320}},
        ScaleCase{"DesignCorner", {1136, 640}, 1, 1, 1, {100, 50}, {100, 50}},
        // Twice as wide: the design centre lands on the window centre.
        ScaleCase{"TwiceAsWideCentre", {2272, 640}, 2, 1, 1, {568, 320}, {1136, 320}},
        ScaleCase{"TwiceAsWideLeftOfTheDesign", {2272, 640}, 2, 1, 1, {-568, 240}, {0, 240}},
        // Taller than the design: no horizontal shift.
        ScaleCase{"TwiceAsTall", {1136, 1280}, 1, 2, 1, {568, 320}, {568, 320}},
        ScaleCase{"FourByThree",
                  {1024, 768},
                  1024.0f / 1136,
                  1.2f,
                  1024.0f / 1136,
                  {200, 100},
                  {200 * 1024.0f / 1136, 100 * 1024.0f / 1136}}),
    harness::caseName<ScaleCase>);

TEST_F(SceneKitTest, TouchOffKeepsTouchesFromTheScene) {
    auto layer = startProbe();
    layer->TouchEnable(false);
    tap({300, 200});
    EXPECT_TRUE(layer->touched.empty());
    // With touch off even the stored touch point stays as it was, not just the callback.
    EXPECT_EQ(layer->touchPoint, (eng::Vec2{0, 0}));

    layer->TouchEnable(true);
    tap({300, 200});
    // Exactly one touch: the tap made while touch was off is not delivered late.
    ASSERT_EQ(layer->touched.size(), 1u);
    EXPECT_EQ(layer->touched.front(), (eng::Vec2{300, 200}));
    EXPECT_EQ(layer->touchPoint, (eng::Vec2{300, 200}));
}

TEST_F(SceneKitTest, BurstIsTracedPlacedAndNamedAfterTheNewest) {
    auto layer = startProbe({2272, 640});
    layer->CallPartical({100, 200}, "explosion_0.plist");
    // The layer's particle field holds only the newest burst, so the first pointer must be saved
    // before the second call.
    eng::ParticleSystem* first = layer->particle;
    layer->CallPartical({300, 400}, "explosion_0.plist");
    eng::ParticleSystem* second = layer->particle;

    ASSERT_NE(first, second);
    EXPECT_EQ(first->parent(), layer.get());
    // Burst positions are window coordinates. In this window scaleX is 2, yet x stays 100.
    EXPECT_EQ(first->position(), (eng::Vec2{100, 200}));
    EXPECT_EQ(second->z(), 50);
    EXPECT_FLOAT_EQ(second->scale(), layer->minScale);
    EXPECT_TRUE(second->visible());
    EXPECT_EQ(layer->findByName("particle"), second);
    // The older burst gives up its name but is still a node, so a lookup by name finds only the
    // newest.
    EXPECT_TRUE(first->name().empty());
    EXPECT_TRUE(
        trace.where("particle", {{"file", "explosion_0.plist"}, {"x", 300}, {"y", 400}}).any());
}

TEST_F(SceneKitTest, MadeNodesCarryTheirMemberNames) {
    // Both factors are 2 here, so the design centre {568, 320} goes to {1136, 640} and the sprite
    // is drawn at scale 2.
    auto layer = startProbe({2272, 1280});
    EXPECT_EQ(layer->findByName("plate"), layer->plate);
    EXPECT_EQ(layer->plate->z(), 3);
    EXPECT_FLOAT_EQ(layer->plate->scaleX(), 2.0f);
    EXPECT_EQ(layer->plate->position(), (eng::Vec2{1136, 640}));
}

}  // namespace
