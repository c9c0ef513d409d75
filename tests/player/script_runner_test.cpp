/*
 * Runs scripts against the fixture's small step scene and checks what they leave in the trace, the
 * exit code and the simulated clock. A test calls start() for a fresh scene, then run() with the
 * script's text, and reads events by kind. Later tests drive script::Runner a frame at a time, as
 * a host with its own loop does, or call liveFrame directly. Times are in ticks: 600 make a second
 * and 10 make a frame, so `wait 0.5` ends at 300.
 */
#include "player/script_runner.h"

#include <gtest/gtest.h>

#include "engine/platform/headless/headless_view.h"
#include "engine/render_texture.h"
#include "kit/level_index.h"
#include "script_fixture.h"
#include "tests/support/counting_renderer.h"

namespace {

using Events = std::vector<harness::Json>;

harness::Json input(const char* phase, float x, float y) {
    return {{"ev", "input"}, {"phase", phase}, {"x", x}, {"y", y}};
}

// Press and release share one frame, so the clock moves by a single frame. The press alone starts
// the step: the trace shows step 2 with drag mode 1, and one sound.
TEST_F(ScriptTest, TapTouchesTheNodesCentreInOneFrame) {
    start();
    ASSERT_EQ(run("tap button").exitCode, 0);
    EXPECT_EQ(events("input"), (Events{input("began", 300, 200), input("ended", 300, 200)}));
    EXPECT_EQ(now(), eng::kTicksPerFrame);
    EXPECT_EQ(events("step"), Events{R"({"ev":"step","stepIndex":2,"dragMode":1})"_json});
    EXPECT_EQ(events("sound").size(), 1u);
}

struct TargetCase {
    const char* target;
    eng::Size window;
    float x, y;
};

TEST_F(ScriptTest, TargetsLandWhereTheirFormSays) {
    // The button stays at 300,200 in each of these windows while offsets and design points scale
    // with the window. In 2272 by 640, twice the design's width, +10,+10 becomes +20,+10 and lands
    // on 320,210. `px:` values are used as written. For `secret@button` the button's box runs from
    // 280,190 and is 40 by 20; a tenth inside it starts at 284,192, the corner nearest the sprite.
    const TargetCase cases[] = {
        {"button", {1136, 640}, 300, 200},
        {"badge", {1136, 640}, 290, 195},         // inside its parent's transform
        {"button+10,10", {2272, 640}, 320, 210},  // design units stretch with the window
        {"button-10,-10", {1136, 1280}, 290, 180},
        {"568,320", {2272, 1280}, 1136, 640},
        {"px:5,6.5", {2272, 1280}, 5, 6.5f},
        // The point of the button nearest the hidden sprite, a tenth of the button inside it.
        {"secret@button", {1136, 640}, 284, 192},
        {"badge@button", {1136, 640}, 290, 195},  // already inside: its own centre
    };
    for (const TargetCase& c : cases) {
        start(c.window);
        // `press` leaves the finger down, so a single began event shows where the target resolved.
        ASSERT_EQ(run(std::string("press ") + c.target).exitCode, 0) << c.target;
        EXPECT_EQ(events("input"), Events{input("began", c.x, c.y)}) << c.target;
    }
}

// From 300 to 700 in 4 moves is 100 a move. The press, the four moves and the release take a frame
// each, six in all, and the release repeats the last position.
TEST_F(ScriptTest, DragMovesAFrameAtATimeAlongTheLine) {
    start();
    ASSERT_EQ(run("drag button 700,200 4").exitCode, 0);
    EXPECT_EQ(events("input"), (Events{input("began", 300, 200), input("moved", 400, 200),
                                       input("moved", 500, 200), input("moved", 600, 200),
                                       input("moved", 700, 200), input("ended", 700, 200)}));
    EXPECT_EQ(now(), 6 * eng::kTicksPerFrame);
    EXPECT_EQ(events("step"), (Events{R"({"ev":"step","stepIndex":2,"dragMode":1})"_json,
                                      R"({"ev":"step","stepIndex":3,"dragMode":0})"_json}));
    const Events sounds = events("sound");
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[1], R"({"ev":"sound","file":"drop.mp3"})"_json);
}

TEST_F(ScriptTest, WaitAndAtCountSimulatedTime) {
    start();
    ASSERT_EQ(run("wait 0.5").exitCode, 0);
    EXPECT_EQ(now(), 300);
    // `at` counts from the start of the scene, not of this run: 2.5 s is tick 1500 although 300
    // had already passed. `at 1` lies behind by then and returns at once, and 0.004 s is 2.4
    // ticks, too little to cost a frame.
    ASSERT_EQ(run("at 2.5\nat 1\nwait 0.004").exitCode, 0);  // a past instant and half a frame
    EXPECT_EQ(now(), 1500);
}

// The scene turns touch off at 0.5 s, so the wait ends at tick 300 instead of using up its 2 s.
TEST_F(ScriptTest, UntilStopsOnTheFrameTheConditionHolds) {
    start();
    ASSERT_EQ(run("until touch off within 2").exitCode, 0);
    EXPECT_EQ(now(), 300);
    EXPECT_EQ(trace.back().fields, R"({"t":0.5,"ev":"touch","enabled":false})"_json);
}

struct FailCase {
    const char* script;
    int line;
    const char* error;
    eng::Ticks endsAt;
};

TEST_F(ScriptTest, AFailingLineEndsTheRunWithExitThreeAndATraceLine) {
    // The end time is the time spent before the failure plus the limit of the failing line: 1.5 s
    // and 0.1 s make 900 + 60 = 960. Without `within` the limit is 60 s, or 36000 ticks, and
    // `within 0` fails without running a frame. The quoted line has its comment cut and its double
    // spaces reduced to one. A missing node also costs no frame, even as the far end of a drag.
    const FailCase cases[] = {
        {"wait 1.5\nuntil touch off within 0.1\nquit", 2,
         "'until touch off within 0.1' did not hold within 0.1 s", 960},
        {"until  step 2 # the first pick\n", 1, "'until step 2' did not hold within 60 s", 36000},
        {"until step 2 within 0", 1, "'until step 2 within 0' did not hold within 0 s", 0},
        {"# find it\ntap nothing", 2, "no node named 'nothing' in the running scene", 0},
        {"drag button missing", 1, "no node named 'missing' in the running scene", 0},
        {"wait 0.1\ndump nothing", 2, "no node named 'nothing' in the running scene", 60},
    };
    for (const FailCase& c : cases) {
        // Starting again for each case sets the clock back to zero and drops the script event of
        // the case before.
        start();
        const script::RunResult result = run(c.script);
        EXPECT_EQ(result.exitCode, 3) << c.script;
        EXPECT_EQ(result.line, c.line) << c.script;
        EXPECT_EQ(result.error, c.error) << c.script;
        EXPECT_EQ(now(), c.endsAt) << c.script;
        EXPECT_EQ(events("script"),
                  (Events{{{"ev", "script"}, {"line", c.line}, {"error", c.error}}}))
            << c.script;
    }
}

struct ConditionCase {
    const char* condition;
    bool holds;
};

// Conditions are evaluated directly on the stage with no frame in between. A name that is not in
// the scene counts as hidden and never as visible, so `until hidden` also holds once a node has
// been removed.
TEST_F(ScriptTest, ConditionsReadTheRunningScene) {
    start();
    Level_Index = 2;
    const ConditionCase cases[] = {
        {"scene StepScene", true}, {"scene MainMenu", false}, {"step 1", true},
        {"step 2", false},         {"drag 0", true},          {"touch on", true},
        {"touch off", false},      {"visible button", true},  {"visible secret", false},
        {"hidden secret", true},   {"hidden nothing", true},  {"visible nothing", false},
        {"level 2", true},         {"level 1", false},
    };
    for (const ConditionCase& c : cases) {
        const script::Script s = script::parseScript(std::string("until ") + c.condition);
        ASSERT_TRUE(s.ok()) << c.condition;
        EXPECT_EQ(script::conditionHolds(s.commands[0].condition, engine->stage()), c.holds)
            << c.condition;
    }
    // The badge hangs under the button and its own flag is left alone, so the answer has to come
    // from its parent.
    layer->button->setVisible(false);
    const script::Script s = script::parseScript("until hidden badge");
    EXPECT_TRUE(script::conditionHolds(s.commands[0].condition, engine->stage()))
        << "a child of a hidden node is hidden";
}

TEST_F(ScriptTest, LevelChangesAreTraced) {
    Level_Index = 1;
    start();
    // Written straight to the global with no call to announce it; the change is noticed in the
    // frames that the wait runs.
    Level_Index = 3;
    ASSERT_EQ(run("wait 0.1").exitCode, 0);
    EXPECT_EQ(events("level"), Events{R"({"ev":"level","value":3})"_json});
}

TEST_F(ScriptTest, BackgroundFreezesTheGameUntilForeground) {
    start();
    ASSERT_EQ(run("background\nwait 1\nforeground\nwait 0.1").exitCode, 0);
    EXPECT_EQ(events("lifecycle"), (Events{R"({"ev":"lifecycle","op":"background"})"_json,
                                           R"({"ev":"lifecycle","op":"foreground"})"_json}));
    EXPECT_TRUE(events("touch").empty()) << "timers ran while in the background";
    ASSERT_EQ(run("wait 0.5").exitCode, 0);
    EXPECT_EQ(trace.back().fields, R"({"t":1.5,"ev":"touch","enabled":false})"_json);
}

TEST_F(ScriptTest, DumpWritesNamedNodesInLayerCoordinates) {
    start();
    // The named dump gives one node and the bare one gives three, parent before child. The badge's
    // position and box include the button's transform: at half scale the 40 by 20 picture is 20 by
    // 10 around 290,195.
    ASSERT_EQ(run("dump badge\ndump").exitCode, 0);
    const harness::Json badge = R"({"ev":"node","name":"badge","image":"button.png","x":290,
        "y":195,"scaleX":0.5,"scaleY":0.5,"rotation":0,"opacity":255,"visible":true,"z":1,
        "box":[280,190,20,10]})"_json;
    const Events dumped = events("node");
    ASSERT_EQ(dumped.size(), 4u);
    EXPECT_EQ(dumped[0], badge);
    EXPECT_EQ(dumped[1], R"({"ev":"node","name":"button","image":"button.png","x":300,"y":200,
        "scaleX":1,"scaleY":1,"rotation":0,"opacity":255,"visible":true,"z":1,
        "box":[280,190,40,20]})"_json);
    EXPECT_EQ(dumped[2], badge);
    EXPECT_EQ(dumped[3]["name"], "secret");
    EXPECT_EQ(dumped[3]["visible"], false);
}

TEST_F(ScriptTest, ShotWithoutARendererIsSkipped) {
    start();
    EXPECT_EQ(run("shot nothing-drawn.png\nquit\nwait 1").exitCode, 0);
    EXPECT_EQ(now(), 0) << "quit stops the script";
}

// start() sets the script going and each step() runs one frame. Commands that take no time, such
// as the dump, run within the same step as the next one that does: 1 frame for the tap and 4 for
// the drag make 5.
TEST_F(ScriptTest, AHostOwningTheFrameLoopGetsOneFrameAStep) {
    start();
    const script::Script s = script::parseScript("tap button\ndump badge\ndrag button 700,200 2");
    ASSERT_TRUE(s.ok()) << s.error;
    script::Runner runner(*engine, app, platform, "");
    runner.start(s);
    std::vector<eng::Ticks> times;
    while (runner.step()) times.push_back(now());
    // The tap, then the dump at no cost before the drag's press, two moves and release.
    EXPECT_EQ(times, (std::vector<eng::Ticks>{10, 20, 30, 40, 50}));
    EXPECT_EQ(events("node").size(), 1u);
    EXPECT_FALSE(runner.step()) << "an ended script gives no more frames";
    EXPECT_EQ(now(), 50);
    EXPECT_EQ(runner.result().exitCode, 0);
}

TEST_F(ScriptTest, ShotsWithoutAPictureFolderAreSkippedEvenWithARenderer) {
    // The renderer writes no file, so a shot it is asked for fails its line.
    for (const std::string folder : {"", "/nonexistent"}) {
        start();
        engine->stage().setView(std::make_unique<eng::HeadlessView>(
            "drawn", 1136, 640, std::make_unique<harness::CountingRenderer>()));
        const script::Script s = script::parseScript("shot unseen.png\nwait 0.05");
        ASSERT_TRUE(s.ok()) << s.error;
        script::Runner runner(*engine, app, platform, folder);
        EXPECT_EQ(runner.run(s).exitCode, folder.empty() ? 0 : 3) << "folder '" << folder << "'";
    }
}

TEST_F(ScriptTest, SameScriptAndSeedGiveTheSameTrace) {
    const std::string play = "tap button\nwait 0.3\ndrag button 700,200\nwait 1\ndump\ntap button";
    start({1136, 640}, 7);
    // Failing here stops the test early, since two runs broken in the same way would also give
    // equal traces.
    ASSERT_EQ(run(play).exitCode, 0);
    std::vector<std::string> first;
    for (const harness::TraceLine& line : trace.all()) first.push_back(line.text);
    start({1136, 640}, 7);
    ASSERT_EQ(run(play).exitCode, 0);
    std::vector<std::string> second;
    for (const harness::TraceLine& line : trace.all()) second.push_back(line.text);
    EXPECT_EQ(second, first);
}

// A person's frame on a host that fell behind: every owed frame runs, the last one drawn.
TEST_F(ScriptTest, ALateLiveFrameRunsEveryOwedFrameAndDrawsOnlyTheLast) {
    start();
    auto counting = std::make_unique<harness::CountingRenderer>();
    // The view takes ownership of the renderer below, so this reference is what still reaches its
    // count of drawn frames. It holds as long as the stage keeps that view.
    harness::CountingRenderer& renderer = *counting;
    engine->stage().setView(
        std::make_unique<eng::HeadlessView>("drawn", 1136, 640, std::move(counting)));
    for (const int owed : {1, 5, 12}) {
        const eng::Ticks before = engine->stage().now();
        const int drawnBefore = renderer.drawn;
        ASSERT_TRUE(liveFrame(platform, *engine, app, nullptr, owed));
        // Owing 12 frames moves the clock by 120 ticks in one call, yet the picture is drawn once.
        EXPECT_EQ(engine->stage().now() - before, owed * eng::kTicksPerFrame) << owed;
        EXPECT_EQ(renderer.drawn - drawnBefore, 1) << owed;
    }
}

}  // namespace
