// Every piece a child drags in the four kitchen scenes, let go over the menu bar: it goes back
// to where it was taken, stays easy to take again, and the course goes on to its end.
#include <gtest/gtest.h>
#include <unistd.h>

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

// A drag of the play-throughs: in `scene` at `step`, the child takes `pickUp`, which arms
// `drag`, and carries `piece` (and `partner`, which travels with it).
struct CarriedPiece {
    const char* scene;
    int step;
    int drag;
    const char* pickUp;
    const char* piece;
    const char* partner;
};

// clang-format off
constexpr CarriedPiece kPieces[] = {
    {"PlayArea",  3,    3,    "flourBag",     "flourBag",       nullptr},
    {"PlayArea",  5,    5,    "saltShaker",   "saltShaker",     nullptr},
    {"PlayArea",  6,    6,    "sujiBag",      "sujiBag",        nullptr},
    {"PlayArea",  7,    7,    "mixTool",      "mixTool",        nullptr},
    {"PlayArea",  9,    9,    "doughBall",    "doughBall",      nullptr},
    {"PlayArea",  10,   10,   "roller",       "roller",         nullptr},
    {"PlayArea",  12,   12,   "doughBall",    "doughBall",      nullptr},
    {"PlayArea",  13,   13,   "doughBall",    "doughBall",      nullptr},
    {"PlayArea",  15,   15,   "doughBall",    "doughBall",      nullptr},
    {"PlayArea",  16,   16,   "doughBall",    "doughBall",      nullptr},
    {"PlayArea",  18,   18,   "doughBall",    "doughBall",      nullptr},
    {"PlayArea",  20,   20,   "oilBottle",    "oilBottle",      nullptr},
    {"PlayArea",  23,   23,   "puri3",        "puri3",          nullptr},
    {"PlayArea",  23,   24,   "puri2",        "puri2",          nullptr},
    {"PlayArea",  23,   25,   "puri1",        "puri1",          nullptr},
    {"PlayArea",  26,   26,   "fryToolBack",  "fryToolBack",    "fryToolFront"},
    {"Assembly",  1,    1,    "alooBowl",     "alooBowl",       "alooBowlFront"},
    {"Assembly",  2,    2,    "chanaBowl",    "chanaBowl",      "chanaBowlFront"},
    {"Assembly",  3,    3,    "onionBowl",    "onionBowl",      "onionBowlFront"},
    {"Assembly",  4,    4,    "pourSpoon",    "pourSpoon",      nullptr},
    {"Assembly",  115,  115,  "pourSpoon",    "pourSpoon",      nullptr},
    {"Assembly",  5,    5,    "saltShaker",   "saltShaker",     nullptr},
    {"Assembly",  6,    6,    "bhajiBowl",    "bhajiBowl",      "bhajiBowlFront"},
    {"Assembly",  7,    7,    "mixTool",      "mixTool",        nullptr},
    {"Assembly",  9,    9,    "mixBowl",      "masalaPortion",  nullptr},
    {"Assembly",  10,   10,   "mixBowl",      "masalaPortion",  nullptr},
    {"Assembly",  11,   11,   "mixBowl",      "masalaPortion",  nullptr},
    {"PaniPuri",  16,   16,   "onionBowl",    "onionPiece",     nullptr},
    {"PaniPuri",  17,   17,   "onionBowl",    "onionPiece",     nullptr},
    {"PaniPuri",  18,   18,   "onionBowl",    "onionPiece",     nullptr},
    {"SevPuri",   12,   12,   "onionBowl",    "onionPiece",     nullptr},
    {"SevPuri",   13,   13,   "onionBowl",    "onionPiece",     nullptr},
    {"SevPuri",   14,   14,   "onionBowl",    "onionPiece",     nullptr},
    {"SevPuri",   15,   15,   "tomatoBowl",   "tomatoPiece",    nullptr},
    {"SevPuri",   16,   16,   "tomatoBowl",   "tomatoPiece",    nullptr},
    {"SevPuri",   17,   17,   "tomatoBowl",   "tomatoPiece",    nullptr},
    {"Sev",       25,   25,   "sevBowl",      "sevPiece",       nullptr},
    {"Sev",       26,   26,   "sevBowl",      "sevPiece",       nullptr},
    {"Sev",       27,   27,   "sevBowl",      "sevPiece",       nullptr},
    {"Assembly",  28,   28,   "bhajiBowl",    "bhajiPiece",     nullptr},
    {"Assembly",  29,   29,   "bhajiBowl",    "bhajiPiece",     nullptr},
    {"Assembly",  30,   30,   "bhajiBowl",    "bhajiPiece",     nullptr},
};
// clang-format on

// Whether a row's scene word covers the running scene: "Assembly" every assembly scene, "Sev"
// the two with sev.
bool covers(const std::string& word, const std::string& scene) {
    if (word == scene) return true;
    if (word == "Assembly") return scene == "PaniPuri" || scene == "DahiPuri" || scene == "SevPuri";
    return word == "Sev" && (scene == "DahiPuri" || scene == "SevPuri");
}

struct Course {
    const char* script;  // from launch to the "Tap to Eat..." pop-up
    const char* dish;
};

void PrintTo(const Course& course, std::ostream* out) {
    *out << course.dish;
}

class DropOnTheMenuBar
    : public harness::SceneTest<kit::SceneLayer, ::testing::TestWithParam<Course>> {
  protected:
    void SetUp() override {
        makeEngine();
        GameEntryPoint();
        gameApplication()->onLaunchFinished();
        lineRunner_ = std::make_unique<script::Runner>(*engine, *gameApplication(), platform_, "");
    }
    void TearDown() override {
        lineRunner_.reset();
        finish();
    }

    script::RunResult play(const std::string& line) {
        const script::Script parsed = script::parseScript(line);
        EXPECT_TRUE(parsed.ok()) << line;
        return lineRunner_->run(parsed.commands.front());
    }

    // Carries the row's piece onto the setting button and lets go there.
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
        ASSERT_EQ(play("release " + pixels(button)).exitCode, 0);
        EXPECT_EQ(k.dragMode, row.drag) << "the drag stays armed";
        EXPECT_EQ(k.menuOpen, 0);
        EXPECT_NEAR(piece->position().x, from.x, 1e-3) << row.piece;
        EXPECT_NEAR(piece->position().y, from.y, 1e-3) << row.piece;
        if (partner) {
            EXPECT_NEAR(partner->position().x, partnerFrom.x, 1e-3) << row.partner;
            EXPECT_NEAR(partner->position().y, partnerFrom.y, 1e-3) << row.partner;
        }
    }

    static std::string pixels(eng::Vec2 at) {
        return "px:" + std::to_string(at.x) + "," + std::to_string(at.y);
    }

    eng::HeadlessPlatform platform_;
    std::unique_ptr<script::Runner> lineRunner_;
};

// Before each drag of the course the piece is first let go over the setting button; then the
// course's own drag takes it from where it went back to, and every later line still holds.
TEST_P(DropOnTheMenuBar, SendsThePieceBackAndTheCourseGoesOnToItsEnd) {
    const std::string path =
        std::string(CHAAT_SOURCE_DIR "/scripts/stretches/") + GetParam().script;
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
    const std::string dish = GetParam().dish;
    for (const CarriedPiece& row : kPieces) {
        if (std::string(row.scene) == "PlayArea" || covers(row.scene, dish)) {
            EXPECT_EQ(dropped.count(&row), 1u)
                << row.scene << " step " << row.step << " " << row.piece;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dishes, DropOnTheMenuBar,
                         ::testing::Values(Course{"pani_puri_to_tap_to_eat.script", "PaniPuri"},
                                           Course{"dahi_puri_to_tap_to_eat.script", "DahiPuri"},
                                           Course{"sev_puri_to_tap_to_eat.script", "SevPuri"}),
                         [](const ::testing::TestParamInfo<Course>& info) {
                             return std::string(info.param.dish);
                         });

}  // namespace
