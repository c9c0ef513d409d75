#include "kit/scene_switch.h"

#include <gtest/gtest.h>

#include "tests/support/scene_fixture.h"

namespace {

using SceneSwitchTest = harness::SceneTest<>;

// A scene whose build step fails.
class BrokenLayer : public kit::SceneLayer {
  public:
    const char* className() const override { return "BrokenLayer"; }

  protected:
    bool init() override { return false; }
};

// A scene that counts its builds.
class CountedLayer : public kit::SceneLayer {
  public:
    const char* className() const override { return "CountedLayer"; }
    static inline int builds = 0;
    int build = 0;

  protected:
    bool init() override {
        build = ++builds;
        return initKit();
    }
};

TEST_F(SceneSwitchTest, SwitchingKeepsTheRunningSceneWhenTheNextCannotBeBuilt) {
    makeEngine();
    ASSERT_TRUE(kit::switchScene<CountedLayer>());
    runner->frame();
    eng::Scene* before = engine->stage().runningScene();
    EXPECT_FALSE(kit::switchScene<BrokenLayer>());
    runner->frame();
    EXPECT_EQ(engine->stage().runningScene(), before);
    EXPECT_EQ(sceneName(), "CountedLayer");
}

TEST_F(SceneSwitchTest, SwitchingToTheRunningSceneBuildsItAfresh) {
    makeEngine();
    kit::switchScene<CountedLayer>();
    runner->frame();
    kit::switchScene<CountedLayer>();
    runner->frame();
    auto* layer = running<CountedLayer>();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->build, CountedLayer::builds);
    EXPECT_EQ(trace.where("scene", {{"name", "CountedLayer"}}).count(), 2u);
    EXPECT_EQ(trace.where("textures-purged").count(), 2u);
}

}  // namespace
