// Every piece a child drags in the four kitchen scenes, carried onto the menu bar and let go,
// cancelled or sent to the background there: it goes back to where it was taken, stays easy to
// take again, its step's hint hand runs again as when the step opened, and the course goes on
// to its end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/game_application.h"
#include "engine/platform/headless/headless_platform.h"
#include "kit/kitchen_scene.h"
#include "player/script_include.h"
#include "player/script_runner.h"
#include "tests/support/scene_fixture.h"

namespace {

// The hint hand as a step opens, going from one point to the other and back (design points;
// the window is the design's), or none.
struct HintWay {
    bool shown;
    eng::Vec2 from;
    eng::Vec2 to;
};

constexpr HintWay kNoHint{false, {}, {}};
constexpr HintWay kFrameHint{true, {930, 235}, {580, 430}};
constexpr HintWay kBowlToBoard{true, {140, 390}, {540, 250}};
constexpr HintWay kPinToBoard{true, {967, 250}, {540, 250}};
constexpr HintWay kBoardToDish{true, {540, 250}, {1025, 330}};
constexpr HintWay kDishToPan{true, {930, 310}, {520, 370}};
constexpr HintWay kLadle{true, {170, 170}, {580, 410}};
constexpr HintWay kMasala1{true, {300, 244}, {720, 320}};
constexpr HintWay kMasala2{true, {300, 244}, {847, 258}};
constexpr HintWay kMasala3{true, {300, 244}, {953, 345}};
constexpr HintWay kTopping1{true, {156, 238}, {422, 274}};
constexpr HintWay kTopping2{true, {156, 238}, {552, 190}};
constexpr HintWay kTopping3{true, {156, 238}, {663, 314}};

// A drag of the play-throughs: in `scene` at `step`, the child takes `pickUp`, which arms
// `drag`, and carries `piece` (and `partner`, which travels with it); `hint` is the step's hint
// hand as the step opens (the tomato's second scoop opens without one).
struct CarriedPiece {
    const char* scene;
    int step;
    int drag;
    const char* pickUp;
    const char* piece;
    const char* partner;
    HintWay hint;
};

// clang-format off
constexpr CarriedPiece kPieces[] = {
    {"PlayArea", 3,    3,    "flourBag",     "flourBag",       nullptr,          kFrameHint},
    {"PlayArea", 5,    5,    "saltShaker",   "saltShaker",     nullptr,          kFrameHint},
    {"PlayArea", 6,    6,    "sujiBag",      "sujiBag",        nullptr,          kFrameHint},
    {"PlayArea", 7,    7,    "mixTool",      "mixTool",        nullptr,          kFrameHint},
    {"PlayArea", 9,    9,    "doughBall",    "doughBall",      nullptr,          kBowlToBoard},
    {"PlayArea", 10,   10,   "roller",       "roller",         nullptr,          kPinToBoard},
    {"PlayArea", 12,   12,   "doughBall",    "doughBall",      nullptr,          kBoardToDish},
    {"PlayArea", 13,   13,   "doughBall",    "doughBall",      nullptr,          kBowlToBoard},
    {"PlayArea", 15,   15,   "doughBall",    "doughBall",      nullptr,          kBoardToDish},
    {"PlayArea", 16,   16,   "doughBall",    "doughBall",      nullptr,          kBowlToBoard},
    {"PlayArea", 18,   18,   "doughBall",    "doughBall",      nullptr,          kBoardToDish},
    {"PlayArea", 20,   20,   "oilBottle",    "oilBottle",      nullptr,          kFrameHint},
    {"PlayArea", 23,   23,   "puri3",        "puri3",          nullptr,          kDishToPan},
    {"PlayArea", 23,   24,   "puri2",        "puri2",          nullptr,          kDishToPan},
    {"PlayArea", 23,   25,   "puri1",        "puri1",          nullptr,          kDishToPan},
    {"PlayArea", 26,   26,   "fryToolBack",  "fryToolBack",    "fryToolFront",   kLadle},
    {"Assembly", 1,    1,    "alooBowl",     "alooBowl",       "alooBowlFront",  kFrameHint},
    {"Assembly", 2,    2,    "chanaBowl",    "chanaBowl",      "chanaBowlFront", kFrameHint},
    {"Assembly", 3,    3,    "onionBowl",    "onionBowl",      "onionBowlFront", kFrameHint},
    {"Assembly", 4,    4,    "pourSpoon",    "pourSpoon",      nullptr,          kFrameHint},
    {"Assembly", 115,  115,  "pourSpoon",    "pourSpoon",      nullptr,          kNoHint},
    {"Assembly", 5,    5,    "saltShaker",   "saltShaker",     nullptr,          kFrameHint},
    {"Assembly", 6,    6,    "bhajiBowl",    "bhajiBowl",      "bhajiBowlFront", kFrameHint},
    {"Assembly", 7,    7,    "mixTool",      "mixTool",        nullptr,          kFrameHint},
    {"Assembly", 9,    9,    "mixBowl",      "masalaPortion",  nullptr,          kMasala1},
    {"Assembly", 10,   10,   "mixBowl",      "masalaPortion",  nullptr,          kMasala2},
    {"Assembly", 11,   11,   "mixBowl",      "masalaPortion",  nullptr,          kMasala3},
    {"PaniPuri", 16,   16,   "onionBowl",    "onionPiece",     nullptr,          kTopping1},
    {"PaniPuri", 17,   17,   "onionBowl",    "onionPiece",     nullptr,          kTopping2},
    {"PaniPuri", 18,   18,   "onionBowl",    "onionPiece",     nullptr,          kTopping3},
    {"SevPuri",  12,   12,   "onionBowl",    "onionPiece",     nullptr,          kTopping1},
    {"SevPuri",  13,   13,   "onionBowl",    "onionPiece",     nullptr,          kTopping2},
    {"SevPuri",  14,   14,   "onionBowl",    "onionPiece",     nullptr,          kTopping3},
    {"SevPuri",  15,   15,   "tomatoBowl",   "tomatoPiece",    nullptr,          kTopping1},
    {"SevPuri",  16,   16,   "tomatoBowl",   "tomatoPiece",    nullptr,          kTopping2},
    {"SevPuri",  17,   17,   "tomatoBowl",   "tomatoPiece",    nullptr,          kTopping3},
    {"Sev",      25,   25,   "sevBowl",      "sevPiece",       nullptr,          kTopping1},
    {"Sev",      26,   26,   "sevBowl",      "sevPiece",       nullptr,          kTopping2},
    {"Sev",      27,   27,   "sevBowl",      "sevPiece",       nullptr,          kTopping3},
    {"Assembly", 28,   28,   "bhajiBowl",    "bhajiPiece",     nullptr,          kTopping1},
    {"Assembly", 29,   29,   "bhajiBowl",    "bhajiPiece",     nullptr,          kTopping2},
    {"Assembly", 30,   30,   "bhajiBowl",    "bhajiPiece",     nullptr,          kTopping3},
};
// clang-format on

// Whether a row's scene word covers the running scene: "Assembly" every assembly scene, "Sev"
// the two with sev.
bool covers(const std::string& word, const std::string& scene) {
    // An exact name is tried first, then the group words. "Sev" against "DahiPuri" falls through
    // to the last line and is true; "Sev" against "PaniPuri" is false.
    if (word == scene) return true;
    if (word == "Assembly") return scene == "PaniPuri" || scene == "DahiPuri" || scene == "SevPuri";
    return word == "Sev" && (scene == "DahiPuri" || scene == "SevPuri");
}

// One run of the test, from a script that ends with the plate ready.
struct Course {
    const char* script;  // from launch to the "Tap to Eat..." pop-up
    // Used as the test's name and also as the name of the assembly scene whose rows the run must
    // cover, so it has to match a scene name that covers() knows.
    const char* dish;
};

// How the carry over the setting button ends: the finger lifted, the touch cancelled (a system
// gesture, a call, the browser taking it), or the game sent to the background and back with
// the finger never lifted.
enum class Ending { Released, Cancelled, Backgrounded };

struct DropCase {
    Course course;
    Ending ending;
    const char* name;
};

void PrintTo(const DropCase& c, std::ostream* out) {
    *out << c.name;
}

// The hint hand as a frame left it.
struct HandSample {
    bool visible;
    eng::Vec2 at;
    float scale;
};

// Where a stretch of the hint hand's frames took it: the box round its places, the range of its
// scales, and the frames it was hidden in. Over a whole cycle of its motion, the same for the
// same hint whatever the frame it started on.
struct HandPath {
    float left, right, bottom, top, smallest, largest;
    int hiddenFrames;
    friend bool operator==(const HandPath&, const HandPath&) = default;
};

std::ostream& operator<<(std::ostream& out, const HandPath& p) {
    return out << "x " << p.left << ".." << p.right << ", y " << p.bottom << ".." << p.top
               << ", scale " << p.smallest << ".." << p.largest << ", hidden in " << p.hiddenFrames
               << " frames";
}

// The path of a whole cycle of a hint hand going `way` at minScale 1.
HandPath wayOf(const HintWay& way) {
    return {std::min(way.from.x, way.to.x),
            std::max(way.from.x, way.to.x),
            std::min(way.from.y, way.to.y),
            std::max(way.from.y, way.to.y),
            1,
            1,
            0};
}

// Longer than a whole cycle of the slowest hint (1.1 s there and 1.1 s back).
constexpr std::size_t kHandCycleFrames = 140;

class DropOnTheMenuBar
    : public harness::SceneTest<kit::SceneLayer, ::testing::TestWithParam<DropCase>> {
  protected:
    void SetUp() override {
        makeEngine();
        GameEntryPoint();
        gameApplication()->onLaunchFinished();
        lineRunner_ = std::make_unique<script::Runner>(*engine, *gameApplication(), platform_, "");
        engine->stage().addObserver([this] { sampleHand(); });
    }
    void TearDown() override {
        lineRunner_.reset();
        finish();
    }

    script::RunResult play(const std::string& line) {
        const script::Script parsed = script::parseScript(line);
        EXPECT_TRUE(parsed.ok()) << line;
        // Runs just the first command, so the line must hold one; an empty line would leave
        // front() with nothing to return.
        return lineRunner_->run(parsed.commands.front());
    }

    // One sample a frame, taken when the frame is over.
    void sampleHand() {
        const eng::Stage& stage = engine->stage();
        if (stage.frameCount() == sampledFrame_) return;
        sampledFrame_ = stage.frameCount();
        const kit::KitchenScene* k = running<kit::KitchenScene>();
        const eng::Sprite* hand = k ? k->hintHand : nullptr;
        hand_.push_back(hand ? HandSample{hand->visible(), hand->position(), hand->scaleX()}
                             : HandSample{false, {}, 0});
    }
    HandPath pathFrom(std::size_t first) const {
        const HandSample& f = hand_[first];
        HandPath p{f.at.x, f.at.x, f.at.y, f.at.y, f.scale, f.scale, 0};
        for (std::size_t i = first; i < first + kHandCycleFrames; ++i) {
            const HandSample& s = hand_[i];
            p = {std::min(p.left, s.at.x),
                 std::max(p.right, s.at.x),
                 std::min(p.bottom, s.at.y),
                 std::max(p.top, s.at.y),
                 std::min(p.smallest, s.scale),
                 std::max(p.largest, s.scale),
                 p.hiddenFrames + (s.visible ? 0 : 1)};
        }
        return p;
    }
    void framesUntil(std::size_t samples) {
        while (hand_.size() < samples) runner->frame();
    }
    // Carries the row's piece onto the setting button and ends the touch there as the case
    // says.
    void dropOnTheMenuBar(const CarriedPiece& row) {
        kit::KitchenScene& k = *running<kit::KitchenScene>();
        eng::Node* piece = k.findByName(row.piece);
        eng::Node* partner = row.partner ? k.findByName(row.partner) : nullptr;
        ASSERT_NE(piece, nullptr) << row.piece;
        const eng::Vec2 from = piece->position();
        const eng::Vec2 partnerFrom = partner ? partner->position() : eng::Vec2{};
        const eng::Vec2 start = centreOf(k.findByName(row.pickUp));
        const eng::Vec2 button = centreOf(k.settingButton);
        // A move is judged where it lands: the first jumps off the window, the rest come round
        // its left edge, clear of every drop target.
        ASSERT_EQ(play("press " + pixels(start)).exitCode, 0);
        for (const eng::Vec2 at : {eng::Vec2{-60, -60}, eng::Vec2{-60, button.y}, button})
            ASSERT_EQ(play("move " + pixels(at)).exitCode, 0);
        ASSERT_FALSE(k.hintHand->visible()) << "the pick-up stops the hint hand";
        const std::size_t ended = hand_.size();
        endTouch(button);
        EXPECT_EQ(k.dragMode, row.drag) << "the drag stays armed";
        EXPECT_EQ(k.menuOpen, 0);
        EXPECT_NEAR(piece->position().x, from.x, 1e-3) << row.piece;
        EXPECT_NEAR(piece->position().y, from.y, 1e-3) << row.piece;
        if (partner) {
            EXPECT_NEAR(partner->position().x, partnerFrom.x, 1e-3) << row.partner;
            EXPECT_NEAR(partner->position().y, partnerFrom.y, 1e-3) << row.partner;
        }
        framesUntil(ended + kHandCycleFrames);
        const HandPath again = pathFrom(ended);
        if (row.hint.shown)
            EXPECT_EQ(again, wayOf(row.hint)) << "the hint hand runs again";
        else
            EXPECT_EQ(again.hiddenFrames, static_cast<int>(kHandCycleFrames)) << "no hint hand";
    }

    void endTouch(eng::Vec2 at) {
        switch (GetParam().ending) {
            case Ending::Released:
                ASSERT_EQ(play("release " + pixels(at)).exitCode, 0);
                break;
            case Ending::Cancelled:
                ASSERT_EQ(play("cancel " + pixels(at)).exitCode, 0);
                break;
            case Ending::Backgrounded:
                ASSERT_EQ(play("background").exitCode, 0);
                ASSERT_EQ(play("wait 0.5").exitCode, 0);
                ASSERT_EQ(play("foreground").exitCode, 0);
                break;
        }
    }

    static std::string pixels(eng::Vec2 at) {
        // The "px:x,y" form is what the script's press, move and release lines are given here as a
        // point.
        return "px:" + std::to_string(at.x) + "," + std::to_string(at.y);
    }

    eng::HeadlessPlatform platform_;
    std::unique_ptr<script::Runner> lineRunner_;
    std::vector<HandSample> hand_;
    std::uint64_t sampledFrame_ = 0;
};

// Before each drag of the course the piece is first let go over the setting button; then the
// course's own drag takes it from where it went back to, and every later line still holds.
TEST_P(DropOnTheMenuBar, SendsThePieceBackAndTheCourseGoesOnToItsEnd) {
    const std::string path =
        std::string(CHAAT_SOURCE_DIR "/scripts/stretches/") + GetParam().course.script;
    std::string text;
    bool tooLong = false;
    ASSERT_TRUE(script::readScriptText(path, script::kLongestScript, text, tooLong));
    const script::Script course = script::loadScript(path, text);
    ASSERT_TRUE(course.ok()) << course.error;

    std::set<const CarriedPiece*> dropped;
    for (const script::Command& command : course.commands) {
        const kit::KitchenScene* k = running<kit::KitchenScene>();
        if (command.kind == script::Command::Kind::Drag && k) {
            const std::string scene = sceneName();
            for (const CarriedPiece& row : kPieces) {
                if (!covers(row.scene, scene) || row.step != k->stepIndex ||
                    command.target.node != row.pickUp) {
                    continue;
                }
                SCOPED_TRACE(scene + " step " + std::to_string(row.step) + " " + row.piece);
                dropOnTheMenuBar(row);
                dropped.insert(&row);
            }
        }
        const script::RunResult result = lineRunner_->run(command);
        ASSERT_EQ(result.exitCode, 0) << result.file << ":" << result.line << ": " << result.error;
    }
    const std::string dish = GetParam().course.dish;
    for (const CarriedPiece& row : kPieces) {
        if (std::string(row.scene) == "PlayArea" || covers(row.scene, dish)) {
            EXPECT_EQ(dropped.count(&row), 1u)
                << row.scene << " step " << row.step << " " << row.piece;
        }
    }
}

constexpr Course kPani{"pani_puri_to_tap_to_eat.script", "PaniPuri"};
constexpr Course kDahi{"dahi_puri_to_tap_to_eat.script", "DahiPuri"};
constexpr Course kSev{"sev_puri_to_tap_to_eat.script", "SevPuri"};

INSTANTIATE_TEST_SUITE_P(
    Dishes, DropOnTheMenuBar,
    ::testing::Values(DropCase{kPani, Ending::Released, "PaniPuriReleased"},
                      DropCase{kDahi, Ending::Released, "DahiPuriReleased"},
                      DropCase{kSev, Ending::Released, "SevPuriReleased"},
                      DropCase{kPani, Ending::Cancelled, "PaniPuriCancelled"},
                      DropCase{kDahi, Ending::Cancelled, "DahiPuriCancelled"},
                      DropCase{kSev, Ending::Cancelled, "SevPuriCancelled"},
                      DropCase{kPani, Ending::Backgrounded, "PaniPuriBackgrounded"},
                      DropCase{kDahi, Ending::Backgrounded, "DahiPuriBackgrounded"},
                      DropCase{kSev, Ending::Backgrounded, "SevPuriBackgrounded"}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

}  // namespace
