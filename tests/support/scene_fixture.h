#pragma once

// The fixture of every test that plays the game in-process on the headless clock.
//
//   class DoughTest : public harness::SceneTest<PlayArea> {};
//   TEST_F(DoughTest, FlourPours) {
//       start();                                  // the engine, then PlayArea running
//       ASSERT_TRUE(untilStep(Step::kFlour));     // frames until it holds (kPatience at most)
//       const eng::Ticks drop = drag("flourBag", "dropZone");
//       EXPECT_EQ(trace.where("sound", {{"file", "add_powder.mp3"}}).since(drop).first(),
//                 drop + 0.5_s);                  // ticks, exactly
//   }
//
// A parameterised test names its gtest base too, SceneTest<AssemblyScene,
// ::testing::TestWithParam<Dish>>, and starts with makeEngine() and runScene(). Tests of what the
// game reaches by itself (launch, the front screens) use SceneTest<> and makeEngine(); node(),
// centreOf() and tapNode() look in whichever scene runs. Times are ticks (sim_time.h writes
// them); the trace is read through trace_reader.h.

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/game_scenes.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/platform/headless/headless_runner.h"
#include "engine/platform/headless/headless_view.h"
#include "engine/platform/sdl/sdl_backends.h"
#include "engine/recording_audio_backend.h"
#include "engine/ticks.h"
#include "kit/kitchen_scene.h"
#include "kit/scene_layer.h"
#include "tests/support/sim_time.h"
#include "tests/support/trace_reader.h"

using namespace harness::literals;

namespace harness {

inline constexpr eng::Size kDesignWindow{1136, 640};
// How long runUntil and the untilStep family wait when not told: long enough for any stage.
inline constexpr double kPatience = 30;

template <class Layer = kit::SceneLayer, class Base = ::testing::Test>
class SceneTest : public Base {
  protected:
    static constexpr bool kKitchen = std::is_base_of_v<kit::KitchenScene, Layer>;

    struct StepChange {
        eng::Ticks t;
        int step;
    };

    SceneTest() { ::unlink(settingsPath().c_str()); }
    void TearDown() override { finish(); }

    // The engine over the game's assets (or `assetDir`) with the game's scenes registered, its
    // sound recorded (`recorder`) and its trace read into `trace`.
    void makeEngine(eng::Size window = kDesignWindow,
                    const std::string& assetDir = CHAAT_SOURCE_DIR "/assets") {
        eng::Engine::Options options;
        options.assetDir = assetDir;
        options.windowSize = window;
        auto audio = std::make_unique<eng::RecordingAudioBackend>();
        recorder = audio.get();
        engine = std::make_unique<eng::Engine>(options,
                                               eng::sdlBackends(settingsPath(), std::move(audio)));
        engine->setViewFactory(eng::headlessViews());
        registerGameScenes();
        engine->trace().setSink([this](const std::string& line) { trace.add(line); });
        runner = std::make_unique<eng::HeadlessRunner>(engine->stage());
    }
    // `made` running in a scene named after its class; a kitchen scene's steps are noted.
    void runScene(std::shared_ptr<Layer> made) {
        ASSERT_NE(made, nullptr);
        scene = std::move(made);
        auto root = eng::Scene::create(scene->className(), eng::stage().windowSize());
        root->addChild(scene);
        engine->stage().runWithScene(root);
        if constexpr (kKitchen) {
            engine->stage().addObserver([this] {
                if (steps.empty() || steps.back().step != scene->stepIndex)
                    steps.push_back({now(), scene->stepIndex});
            });
        }
    }
    void start(eng::Size window = kDesignWindow) {
        makeEngine(window);
        runScene(kit::SceneLayer::create<Layer>());
    }
    // Ends the run: the scene, the engine, the trace and the settings file go, and a test may
    // start again.
    void finish() {
        if (engine) engine->stage().reset();
        scene.reset();
        runner.reset();
        engine.reset();
        recorder = nullptr;
        trace.clear();
        steps.clear();
        ::unlink(settingsPath().c_str());
    }

    eng::Ticks now() const { return engine->stage().now(); }
    // Whole frames, the nearest number to `seconds`.
    void wait(double seconds) { runner->advance(seconds); }
    void waitUntil(eng::Ticks t) {
        while (now() < t) runner->frame();
    }
    // Frames until `done` holds; false when it does not within `seconds`.
    bool runUntil(const std::function<bool()>& done, double seconds = kPatience) {
        const eng::Ticks end = now() + eng::secondsToTicks(seconds);
        while (!done()) {
            if (now() > end) return false;
            runner->frame();
        }
        return true;
    }
    bool untilStep(int step, double seconds = kPatience) requires kKitchen {
        return runUntil([&] { return scene->stepIndex == step; }, seconds);
    }
    bool untilDrag(int mode, double seconds = kPatience) requires kKitchen {
        return runUntil([&] { return scene->dragMode == mode; }, seconds);
    }
    // When the scene's step first became `step` at or after `since`; kNever if it did not.
    eng::Ticks stepTick(int step, eng::Ticks since = 0) const {
        for (const StepChange& c : steps)
            if (c.step == step && c.t >= since) return c.t;
        return kNever;
    }

    std::string sceneName() const {
        eng::Scene* running = engine->stage().runningScene();
        return running ? running->name() : std::string();
    }
    // The running scene's layer, as a T (null when it is not one).
    template <class T = Layer>
    T* running() const {
        eng::Scene* root = engine->stage().runningScene();
        if (!root || root->children().empty()) return nullptr;
        return dynamic_cast<T*>(root->children().front().get());
    }
    eng::Node* node(const std::string& name) const {
        eng::Scene* running = engine->stage().runningScene();
        return running ? running->findByName(name) : nullptr;
    }
    // Window point of a node's box centre (the layers cover the window from its origin).
    static eng::Vec2 centreOf(const eng::Node* n) {
        const eng::Vec2 local = n->boundingBox().center();
        return n->parent() ? n->parent()->toWorldSpace(local) : local;
    }
    eng::Vec2 centreOf(const std::string& name) const {
        const eng::Node* n = node(name);
        EXPECT_NE(n, nullptr) << name;
        if (!n) return {};
        EXPECT_FALSE(n->boundingBox().empty()) << name << " has no picture";
        return centreOf(n);
    }

    // A touch that begins and ends in one frame, and the frame; returns when it was delivered.
    eng::Ticks tap(eng::Vec2 at) {
        const eng::Ticks t = now();
        runner->tap(at);
        runner->frame();
        return t;
    }
    eng::Ticks tapNode(const std::string& name) { return tap(centreOf(name)); }
    eng::Ticks tapNode(const eng::Node* n) { return tap(centreOf(n)); }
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
    // Takes what lies at `from` and drags it in `moves` even moves, a frame each, onto the
    // centre `onto` has once it is taken. Returns when the move that dropped it was delivered
    // (in a kitchen scene: the one that ended the drag), or the last move.
    eng::Ticks dragFrom(eng::Vec2 from, const std::function<eng::Vec2()>& onto, int moves = 4) {
        press(from);
        const eng::Vec2 to = onto();
        eng::Ticks dropped = kNever;
        for (int i = 1; i <= moves; ++i) {
            const eng::Ticks t = now();
            bool armed = false;
            if constexpr (kKitchen) armed = scene->dragMode != 0;
            moveTo(from + (to - from) * (static_cast<float>(i) / moves));
            bool ended = false;
            if constexpr (kKitchen) ended = armed && scene->dragMode == 0;
            if (dropped == kNever && (ended || i == moves)) dropped = t;
        }
        release(to);
        return dropped;
    }
    eng::Ticks drag(const eng::Node* what, const eng::Node* onto, int moves = 4) {
        return dragFrom(
            centreOf(what), [onto] { return centreOf(onto); }, moves);
    }
    eng::Ticks drag(const std::string& what, const std::string& onto, int moves = 4) {
        return dragFrom(
            centreOf(what), [this, onto] { return centreOf(onto); }, moves);
    }
    eng::Ticks dragFrom(eng::Vec2 from, const std::string& onto, int moves = 4) {
        return dragFrom(
            from, [this, onto] { return centreOf(onto); }, moves);
    }

    // When `file` was first heard from `since` on; kNever if it was not.
    eng::Ticks heard(const std::string& file, eng::Ticks since = 0) const {
        return trace.where("sound", {{"file", file}}).since(since).first();
    }
    std::vector<eng::Ticks> heardTicks(const std::string& file, eng::Ticks since = 0) const {
        return trace.where("sound", {{"file", file}}).since(since).ticks();
    }
    // The sounds of something taken in hand so far.
    std::size_t pickUps() const {
        return trace.where("sound", {{"file", "10 - tools selcet.mp3"}}).count();
    }

    static std::string settingsPath() {
        return "/tmp/chaat-scene-test-" + std::to_string(::getpid()) + ".settings";
    }

    std::unique_ptr<eng::Engine> engine;
    eng::RecordingAudioBackend* recorder = nullptr;
    std::unique_ptr<eng::HeadlessRunner> runner;
    std::shared_ptr<Layer> scene;  // the layer runScene() started
    Trace trace;
    std::vector<StepChange> steps;  // a kitchen scene's steps, each change with its moment
};

}  // namespace harness
