#include "kit/scene_switch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kit/dish.h"
#include "kit/level_index.h"
#include "kitchen/play_area.h"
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

// A copy of the game's pack in which the kitchen lacks a picture of its build (the flour bag)
// and one it shows later (the bubbles' second frame), and cannot read its mixing bowl.
class DamagedKitchenPack {
  public:
    DamagedKitchenPack()
        : dir_(std::filesystem::temp_directory_path() /
               ("chaat-damaged-pack-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::copy(CHAAT_SOURCE_DIR "/assets", dir_);
        std::filesystem::remove(dir_ / "Flour.png");
        std::filesystem::remove(dir_ / "Bubble_02.png");
        std::ofstream(dir_ / "Bowl_pan1.png", std::ios::trunc) << "not a picture";
    }
    ~DamagedKitchenPack() { std::filesystem::remove_all(dir_); }
    std::string path() const { return dir_.string(); }

  private:
    std::filesystem::path dir_;
};

TEST_F(SceneSwitchTest, PicturesLoadedAheadTraceTheLinesOfLoadingOnFirstUseInTheirOrder) {
    const DamagedKitchenPack pack;
    // The kitchen built as the switch builds it, its pictures decoded together first, and
    // built bare, each picture decoded when first asked for; each plays its opening.
    auto play = [&](bool switched) {
        makeEngine(harness::kDesignWindow, pack.path());
        Level_Index = kit::kSevPuri;
        if (switched) {
            EXPECT_TRUE(kit::switchScene<PlayArea>());
        } else {
            engine->textures().purge();
            runScene(kit::SceneLayer::create<PlayArea>());
        }
        wait(6);
        std::vector<std::string> lines;
        for (const harness::TraceLine& line : trace.all()) lines.push_back(line.text);
        finish();
        return lines;
    };
    const std::vector<std::string> bare = play(false);
    ASSERT_EQ(play(true), bare);
    // The damage shows, at the build and later.
    const harness::Trace seen = harness::Trace::parse([&] {
        std::string text;
        for (const std::string& line : bare) text += line + "\n";
        return text;
    }());
    for (const char* file : {"Flour.png", "Bubble_02.png", "Bowl_pan1.png"})
        EXPECT_EQ(seen.where("missing-asset", {{"file", file}}).count(), 1u) << file;
    EXPECT_GT(seen.where("missing-asset", {{"file", "Bubble_02.png"}}).first(),
              seen.where("scene").first());
}

}  // namespace
