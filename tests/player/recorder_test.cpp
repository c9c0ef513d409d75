/*
 * Checks that a played session can be written down as a script and played again. The first test
 * feeds timed events straight to a Recorder and compares the text. The others let a
 * SessionPlatform play a person through runLiveLoop with a Recorder attached, then parse the
 * recorded text and run it on a fresh engine. Both runs leave a trace, and the lines that story
 * picks from them must be equal, times included. The live story has to be taken before the engine
 * is started again, since that clears the trace.
 */
#include "player/recorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

#include "player/run_loop.h"
#include "script_fixture.h"

namespace {

using Kind = eng::PlatformEvent::Kind;
using Phase = eng::TouchPhase;

eng::PlatformEvent touch(Phase phase, float x, float y, int id = 0) {
    return {Kind::Touch, phase, {id, {x, y}}, {}};
}
eng::PlatformEvent lifecycle(Kind kind) {
    // A lifecycle event has no touch, so the phase is just a filler.
    return {kind, Phase::Began, {}, {}};
}

struct Timed {
    eng::Ticks at;
    eng::PlatformEvent event;
};

struct RecordCase {
    const char* what;
    std::vector<Timed> events;
    const char* script;  // after the header line
};

TEST(Recorder, WritesFramesAsTimedScriptLines) {
    // Times are in ticks, 600 to the second, and are written in seconds to three places: 30 gives
    // 0.05, 10 gives 0.017 and 50 gives 0.083. A press and release become a tap when both tick and
    // point agree; the third case shares tick 0 but goes from 1,1 to 2,2, so it stays two lines.
    // Quit writes its own time line, even one that repeats the last, so the script keeps the
    // session's length.
    const RecordCase cases[] = {
        {"a tap in one frame",
         {{30, touch(Phase::Began, 10, 20)},
          {30, touch(Phase::Ended, 10, 20)},
          {60, lifecycle(Kind::Quit)}},
         "at 0.05\ntap px:10,20\nat 0.1\n"},
        {"a press held over frames",
         {{10, touch(Phase::Began, 1.5f, 2)},
          {20, touch(Phase::Moved, 3, 4)},
          {50, touch(Phase::Ended, 3, 4)},
          {50, lifecycle(Kind::Quit)}},
         "at 0.017\npress px:1.5,2\nat 0.033\nmove px:3,4\nat 0.083\nrelease px:3,4\nat 0.083\n"},
        {"began and ended apart is no tap",
         {{0, touch(Phase::Began, 1, 1)},
          {0, touch(Phase::Ended, 2, 2)},
          {0, lifecycle(Kind::Quit)}},
         "at 0\npress px:1,1\nrelease px:2,2\nat 0\n"},
        {"lifecycle and a cancelled touch",
         {{600, touch(Phase::Began, 5, 5)},
          {600, lifecycle(Kind::Background)},
          {600, touch(Phase::Cancelled, 5, 5)},
          {1200, lifecycle(Kind::Foreground)},
          {1260, lifecycle(Kind::Quit)}},
         "at 1\npress px:5,5\nbackground\ncancel px:5,5\nat 2\nforeground\nat 2.1\n"},
        {"nothing but the end", {{90, lifecycle(Kind::Quit)}}, "at 0.15\n"},
    };
    for (const RecordCase& c : cases) {
        std::ostringstream out;
        Recorder recorder(out, {1136, 640});
        for (const Timed& t : c.events) recorder.record(t.at, t.event);
        recorder.record(5000, touch(Phase::Began, 9, 9));  // after the end: ignored
        const std::string text = out.str();
        const std::string header =
            "# A session played in a window of 1136x640 pixels; replay it with --size 1136x640.\n";
        // ASSERT, because substr throws if the text is shorter than the header it is asked to
        // skip.
        ASSERT_EQ(text.substr(0, header.size()), header) << c.what;
        EXPECT_EQ(text.substr(header.size()), c.script) << c.what;
        EXPECT_TRUE(script::parseScript(text).ok()) << c.what;
    }
}

// A person's session, frame by frame; quits after the last frame. A frame's events are made
// when it comes, so a finger can go where a node is at that moment.
class SessionPlatform : public eng::Platform {
  public:
    using Frame = std::function<std::vector<eng::PlatformEvent>()>;
    explicit SessionPlatform(std::map<int, Frame> frames) : frames_(std::move(frames)) {}
    std::vector<eng::PlatformEvent> poll() override {
        // Each poll is one frame, counted from 0, and the map's keys are those frame numbers.
        const int frame = next_++;
        // The map is sorted, so its last key is the last frame. An empty map has no last key and
        // quits at the first poll.
        if (frames_.empty() || frame > frames_.rbegin()->first) return {lifecycle(Kind::Quit)};
        auto it = frames_.find(frame);
        return it == frames_.end() ? std::vector<eng::PlatformEvent>{} : it->second();
    }
    int pace() override { return 1; }

  private:
    std::map<int, Frame> frames_;
    int next_ = 0;
};

SessionPlatform::Frame inFrame(std::vector<eng::PlatformEvent> list) {
    // The list is captured by copy, since the frame is asked for long after inFrame has returned.
    return [list] { return list; };
}

// A tap on the centre of a node of the running scene.
SessionPlatform::Frame tapOn(eng::Engine& engine, const std::string& node) {
    // The node is looked up when the frame is polled, so it may appear or move after the session
    // is built. The engine is held by reference and must still be there then.
    return [&engine, node] {
        script::Target target{script::Target::Kind::Node, node, {}, {}};
        eng::Vec2 at;
        std::string error;
        EXPECT_TRUE(script::resolveTarget(target, engine.stage(), at, error)) << error;
        return std::vector<eng::PlatformEvent>{touch(Phase::Began, at.x, at.y),
                                               touch(Phase::Ended, at.x, at.y)};
    };
}

class RecordAndReplay : public ScriptTest {
  protected:
    // The scene, step, sound, lifecycle and touch-switch lines, with their times.
    std::vector<harness::Json> story() const {
        // Walks the trace line by line, so the story keeps the order of events across the kinds.
        // Input lines are left out.
        std::vector<harness::Json> out;
        for (const harness::TraceLine& line : trace.all()) {
            for (const char* ev :
                 {"scene", "step", "sound", "sound-stop-all", "lifecycle", "touch"})
                if (line.ev() == ev) out.push_back(line.fields);
        }
        return out;
    }
};

TEST_F(RecordAndReplay, ARecordedSessionReplaysToTheSameStory) {
    // The press at 300,200 lands on the button, the move to 700 passes x = 600 and drops it, and
    // the last tap finds it where it was dropped. Frame 90 holds no events; it puts the quit off
    // to frame 91.
    SessionPlatform person({
        {3, inFrame({touch(Phase::Began, 300, 200)})},
        {4, inFrame({touch(Phase::Moved, 350, 200), touch(Phase::Moved, 400, 200)})},
        {5, inFrame({touch(Phase::Moved, 700, 200), touch(Phase::Ended, 700, 200)})},
        {40, inFrame({lifecycle(Kind::Background)})},
        {50, inFrame({lifecycle(Kind::Foreground)})},
        {80, inFrame({touch(Phase::Began, 700, 200), touch(Phase::Ended, 700, 200)})},
        {90, inFrame({})},
    });
    start();
    std::ostringstream recorded;
    Recorder recorder(recorded, engine->stage().windowSize());
    runLiveLoop(person, *engine, app, &recorder);
    const std::vector<harness::Json> live = story();
    EXPECT_EQ(
        trace.where("input", {{"phase", "moved"}}).events(),
        (std::vector<harness::Json>{R"({"ev":"input","phase":"moved","x":400,"y":200})"_json,
                                    R"({"ev":"input","phase":"moved","x":700,"y":200})"_json}))
        << "a frame's moves arrive as its last one";
    const eng::Ticks liveEnd = now();
    ASSERT_EQ(events("step").size(), 4u) << "the opening, a pick, a drop and a pick again";

    // A new engine with the same window and seed, so the random choice of pick sound can come out
    // the same.
    start();
    const script::Script replay = script::parseScript(recorded.str());
    ASSERT_TRUE(replay.ok()) << replay.error << "\n" << recorded.str();
    script::Runner runner(*engine, app, platform, "");
    ASSERT_EQ(runner.run(replay).exitCode, 0);
    EXPECT_EQ(story(), live) << recorded.str();
    // Holds because the recording ends with the time of the quit, not with the last touch.
    EXPECT_EQ(now(), liveEnd);
}

TEST_F(RecordAndReplay, APlayedGameReplaysToTheSameStory) {
    eng::Application& game = startGame();
    // startGame has to come first, as it makes this engine. The taps below refer to it, so the
    // session must be over before the second startGame replaces it.
    eng::Engine& e = *engine;
    SessionPlatform person({
        {300, tapOn(e, "playButton")},  // during the menu's opening: ignored
        {430, tapOn(e, "playButton")},
        {570, tapOn(e, "dishButton2")},
        {650, inFrame({lifecycle(Kind::Background)})},
        {700, inFrame({lifecycle(Kind::Foreground)})},
        {1000, tapOn(e, "nextButtonStill")},
        {1300, inFrame({})},
    });
    std::ostringstream recorded;
    Recorder recorder(recorded, engine->stage().windowSize());
    runLiveLoop(person, *engine, game, &recorder);
    const std::vector<harness::Json> live = story();
    // Two stories that never reached the kitchen could also be equal, so the live one must have a
    // dish and steps in it.
    ASSERT_TRUE(trace.where("scene", {{"name", "PlayArea"}}).any()) << recorded.str();
    ASSERT_FALSE(events("step").empty());

    eng::Application& again = startGame();
    const script::Script replay = script::parseScript(recorded.str());
    ASSERT_TRUE(replay.ok()) << replay.error;
    script::Runner runner(*engine, again, platform, "");
    ASSERT_EQ(runner.run(replay).exitCode, 0);
    EXPECT_EQ(story(), live) << recorded.str();
}

}  // namespace
