/*
 * Exercises eng::Stage through the fixture's runner, which supplies taps and steps frames. The
 * tests cover scene changes asked for from inside callbacks, the order in which touches arrive,
 * stopping and drawing switches, and fitting a scene to a resized view. A scene change waits for
 * the next frame, so tests ask for it, step a frame and then look. Much of the evidence is the
 * trace, read back with events().
 */
#include "engine/stage.h"

#include <gtest/gtest.h>

#include "engine/actions.h"
#include "engine/platform/headless/headless_view.h"
#include "engine/render_texture.h"
#include "engine_fixture.h"
#include "tests/support/counting_renderer.h"

namespace {

// A scene that counts itself, so a test can see when the outgoing one is gone.
class CountedScene : public eng::Scene {
  public:
    // The counter is held by reference and must outlive the scene, so tests using this class
    // switch to another scene before their local counter goes.
    explicit CountedScene(int& alive) : alive_(alive) { ++alive_; }
    ~CountedScene() override { --alive_; }

  private:
    int& alive_;
};

class StageTest : public EngineTest {
  protected:
    eng::Stage& stage() { return engine->stage(); }

    // A listener that writes what reached it into `got`.
    std::shared_ptr<eng::TouchListener> recordingListener(const std::string& who) {
        auto l = std::make_shared<eng::TouchListener>(eng::trace());
        // `who` is copied into the handlers because they run after this function has returned,
        // while `got` belongs to the fixture and is reached through `this`.
        l->onBegan = [this, who](const std::vector<eng::Touch>&) { got.push_back(who + " began"); };
        l->onEnded = [this, who](const std::vector<eng::Touch>&) { got.push_back(who + " ended"); };
        return l;
    }
    std::vector<std::string> got;
};

TEST_F(StageTest, ACallBackReplacingTheSceneMidSequenceFinishesSafely) {
    int alive = 0;
    auto old = std::make_shared<CountedScene>(alive);
    old->setName("Old");
    stage().runWithScene(old);
    eng::Node* n = old->add(std::make_shared<eng::Node>());
    bool after = false;
    bool oldSceneStepped = false;  // its sequence would end 1.1 s in
    n->runAction(eng::sequence(
        eng::delay(0.1), eng::call([this] {
            stage().replaceScene(eng::Scene::create("New", eng::stage().windowSize()));
        }),
        eng::call([&after, n] {
            // Still whole: the switch waits for the next frame.
            after = n->parent() != nullptr;
        }),
        eng::moveTo(1, {100, 100}), eng::call([&oldSceneStepped] { oldSceneStepped = true; })));
    // Leaves the stage as the scene's owner, so `alive` falls to 0 when the stage lets go.
    old.reset();
    runner->advance(0.1);
    EXPECT_TRUE(after);
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(stage().runningScene()->name(), "Old");
    runner->frame();
    EXPECT_EQ(stage().runningScene()->name(), "New");
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(events("scene").back(), R"({"ev":"scene","name":"New"})"_json);
    // Goes well past the 1.1 s at which the old sequence would have made its last call.
    runner->advance(1.5);
    EXPECT_FALSE(oldSceneStepped) << "the old scene's actions ran on after the switch";
}

TEST_F(StageTest, ATouchHandlerReplacingTheSceneKeepsItsLayerUntilItReturns) {
    int alive = 0;
    auto old = std::make_shared<CountedScene>(alive);
    stage().runWithScene(old);
    auto listener = std::make_shared<eng::TouchListener>(eng::trace());
    // Starts at a value the counter cannot have, so a handler that did not run is told apart from
    // one that saw no scene.
    int seenAfter = -1;
    // The scene is captured as a raw pointer. A shared one would make scene and listener own each
    // other, and `alive` would stay at 1.
    listener->onBegan = [&, raw = old.get()](const std::vector<eng::Touch>&) {
        stage().replaceScene(eng::Scene::create("Next", eng::stage().windowSize()));
        raw->setTag(7);  // touching the layer after asking for the switch
        seenAfter = alive;
    };
    old->setTouchListener(listener);
    listener.reset();
    old.reset();
    runner->tap({10, 10});
    runner->frame();
    EXPECT_EQ(seenAfter, 1);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(stage().runningScene()->name(), "Next");
}

TEST_F(StageTest, TouchesReachEnabledListenersTopmostFirstAndAreTraced) {
    eng::Node* low = addBox();
    eng::Node* high = addBox();
    eng::Node* off = addBox();
    low->setZ(-1);
    low->setTouchListener(recordingListener("low"));
    high->setZ(3);
    high->setTouchListener(recordingListener("high"));
    scene->setTouchListener(recordingListener("scene"));
    off->setTouchListener(recordingListener("off"));
    off->touchListener()->setEnabled(false);
    runner->tap({12.5f, 40});
    runner->frame();
    // The scene's own listener ranks at 0, between the boxes at 3 and -1. Every listener gets the
    // start of the touch before the first one gets its end.
    const std::vector<std::string> want{"high began", "scene began", "low began",
                                        "high ended", "scene ended", "low ended"};
    EXPECT_EQ(got, want);
    EXPECT_EQ(events("input"), (std::vector<harness::Json>{
                                   R"({"ev":"input","phase":"began","x":12.5,"y":40})"_json,
                                   R"({"ev":"input","phase":"ended","x":12.5,"y":40})"_json}));
    EXPECT_EQ(events("touch"),
              std::vector<harness::Json>{R"({"ev":"touch","enabled":false})"_json});
}

TEST_F(StageTest, SwitchingTouchOffInsideAHandlerBlocksTheRestOfTheTap) {
    auto l = recordingListener("scene");
    l->onBegan = [this, raw = l.get()](const std::vector<eng::Touch>&) {
        got.push_back("began");
        // The listener still has its onEnded from recordingListener(), so a missing "scene ended"
        // shows that the rest of the tap was withheld.
        raw->setEnabled(false);
    };
    scene->setTouchListener(l);
    runner->tap({1, 1});
    runner->frame();
    EXPECT_EQ(got, (std::vector<std::string>{"began"}));
    l->setEnabled(false);  // no change, no line
    EXPECT_EQ(events("touch").size(), 1u);
}

TEST_F(StageTest, StoppingFreezesTimersAndActionsButNotTheClock) {
    eng::Node* n = addBox();
    n->setPosition(0, 0);
    n->runAction(eng::moveTo(1, {60, 0}));
    int calls = 0;
    n->scheduleOnce(
        "later", [&](float) { ++calls; }, 0.5);
    runner->advance(0.25);
    stage().stopAnimation();
    const eng::Ticks frozenAt = stage().now();
    runner->advance(10);
    // The clock takes in the full ten seconds even though nothing moves.
    EXPECT_EQ(stage().now(), frozenAt + eng::secondsToTicks(10));
    // A quarter of the way along 60 units is 15, where the box stood when the stage was stopped.
    EXPECT_NEAR(n->position().x, 15, 1e-3);
    EXPECT_EQ(calls, 0);
    stage().startAnimation();
    runner->frame();
    EXPECT_NEAR(n->position().x, 16, 1e-3);  // one frame on, not ten seconds
    // With the 0.25 s before the stop and the one frame after it, this makes 0.5 s of running
    // time, just when the timer is due.
    runner->advance(0.25 - 1.0 / 60);
    EXPECT_EQ(calls, 1);
}

TEST_F(StageTest, TheFirstSceneIsTracedAndObserversHearEveryFrameAndTouch) {
    EXPECT_EQ(events("scene"),
              std::vector<harness::Json>{R"({"ev":"scene","name":"TestScene"})"_json});
    int heard = 0;
    stage().addObserver([&] { ++heard; });
    runner->tap({0, 0});
    runner->frame();
    // One call for the touch beginning, one for its end and one for the frame.
    EXPECT_EQ(heard, 3);
    EXPECT_EQ(stage().frameCount(), 1u);
}

TEST_F(StageTest, FramesSteppedWithDrawingOffMoveTheGameButDrawNothing) {
    auto renderer = std::make_unique<harness::CountingRenderer>();
    // Taken before the renderer is moved into the view, which then owns it; the reference stays
    // good while that view is in place.
    harness::CountingRenderer& counted = *renderer;
    stage().setView(std::make_unique<eng::HeadlessView>("counted", 1136, 640, std::move(renderer)));
    eng::Node* n = addBox();
    n->setPosition(0, 0);
    n->runAction(eng::moveTo(1, {60, 0}));
    stage().setDrawing(false);
    runner->frames(2);
    stage().setDrawing(true);
    runner->frame();
    EXPECT_EQ(counted.drawn, 1);
    EXPECT_EQ(counted.shown, 1);
    // The box covers one unit a frame, so all three frames moved it although one was drawn.
    EXPECT_NEAR(n->position().x, 3, 1e-3);
    EXPECT_EQ(stage().frameCount(), 3u);
}

TEST_F(StageTest, AViewGivesItsSizeToTheWindow) {
    stage().setView(engine->createView("test"));
    ASSERT_NE(stage().view(), nullptr);
    EXPECT_EQ(stage().view()->renderer(), nullptr);
    EXPECT_EQ(stage().windowSize(), (eng::Size{1136, 640}));
    stage().setView(std::make_unique<eng::HeadlessView>("wide", 2272, 640));
    EXPECT_EQ(stage().windowSize(), (eng::Size{2272, 640}));
}

TEST_F(StageTest, AResizedViewFitsTheRunningSceneAndBuildsTheNextSceneForTheNewSize) {
    // The fixture's scene was built for 1136 x 640.
    const struct {
        eng::Size view;
        float scale, left, bottom;
    } cases[] = {
        {{2272, 640}, 1.0f, 568, 0},   // wider: bars left and right
        {{1136, 1280}, 1.0f, 0, 320},  // taller: bars above and below
        {{568, 320}, 0.5f, 0, 0},      // smaller, same shape
        {{1704, 1280}, 1.5f, 0, 160},  // larger, taller
    };
    eng::Node* box = addBox({100, 50});
    box->setPosition(200, 100);
    eng::Vec2 heard;
    auto listener = std::make_shared<eng::TouchListener>(eng::trace());
    listener->onBegan = [&heard](const std::vector<eng::Touch>& t) { heard = t.front().location; };
    scene->setTouchListener(listener);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.view.width << "x" << c.view.height);
        stage().resize(c.view);
        EXPECT_EQ(stage().windowSize(), c.view);
        // Resizing changes the window but not the scene, which keeps the size it was built for.
        EXPECT_EQ(stage().sceneSize(), (eng::Size{1136, 640}));
        EXPECT_EQ(box->position(), (eng::Vec2{200, 100})) << "the layout stays as it was built";
        const eng::Affine fit = stage().sceneToView();
        EXPECT_FLOAT_EQ(fit.a, c.scale);
        EXPECT_FLOAT_EQ(fit.d, c.scale) << "the same scale both ways";
        EXPECT_FLOAT_EQ(fit.b, 0);
        EXPECT_FLOAT_EQ(fit.c, 0);
        EXPECT_FLOAT_EQ(fit.tx, c.left);
        EXPECT_FLOAT_EQ(fit.ty, c.bottom);
        // A tap on the box's centre as the view shows it reaches the scene at that centre.
        runner->tap({c.left + 250 * c.scale, c.bottom + 125 * c.scale});
        runner->frame();
        EXPECT_FLOAT_EQ(heard.x, 250);
        EXPECT_FLOAT_EQ(heard.y, 125);
    }
    EXPECT_EQ(events("resize").front(),
              harness::Json::parse(R"({"ev":"resize","width":2272,"height":640})"));

    // Nothing to fit into: the view keeps its last size.
    stage().resize({0, 200});
    EXPECT_EQ(stage().windowSize(), (eng::Size{1704, 1280}));

    // The next scene is made for the view as it is now, and fills it.
    auto next = eng::Scene::create("Next", eng::stage().windowSize());
    EXPECT_EQ(next->contentSize(), (eng::Size{1704, 1280}));
    stage().replaceScene(next);
    runner->frame();
    EXPECT_EQ(stage().sceneSize(), (eng::Size{1704, 1280}));
    const eng::Affine fit = stage().sceneToView();
    // Scene and view now have the same size, so the mapping changes nothing.
    EXPECT_EQ(fit.apply({10, 20}), (eng::Vec2{10, 20}));
}

}  // namespace
