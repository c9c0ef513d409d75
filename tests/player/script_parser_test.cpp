/*
 * Feeds short script texts to parseScript and checks the Script it returns: either a list of
 * commands, or an error text with its line number and no commands. Nothing is played here; the
 * tests look at parsed fields alone. Four of them walk a table of cases and print the case's text
 * with a failure, and the other two parse one longer script. Checks that index the commands follow
 * an ASSERT on ok(), because a failed parse leaves the list empty.
 */
#include "player/script_parser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using script::Command;
using script::Condition;
using script::Target;
using Kind = Command::Kind;

TEST(ScriptParser, CountsLinesThroughCommentsAndBlanks) {
    const script::Script s = script::parseScript(
        "# opening\n"
        "\n"
        "wait 2.5   # the title\n"
        "\t tap   flourBag  \r\n"
        "quit");
    ASSERT_TRUE(s.ok()) << s.error;
    ASSERT_EQ(s.commands.size(), 3u);
    EXPECT_EQ(s.commands[0].line, 3);
    EXPECT_EQ(s.commands[0].ticks, 1500);
    EXPECT_EQ(s.commands[1].line, 4);
    // The tab, the extra spaces and the carriage return are white space and leave no trace in the
    // name.
    EXPECT_EQ(s.commands[1].target.node, "flourBag");
    EXPECT_EQ(s.commands[2].kind, Kind::Quit);
    EXPECT_EQ(s.commands[2].line, 5);
}

struct TimeCase {
    const char* line;
    Kind kind;
    // For until this is the time limit, which is 60 s or 36000 ticks when no within is given.
    eng::Ticks ticks;
};

// There are 600 ticks to a second and 10 to a frame. Wait 0.02 is 12 ticks and becomes one frame,
// 0.007 is 4.2 ticks and becomes none, while at 2.017 gives tick 1210.
TEST(ScriptParser, TimesBecomeTicks) {
    const TimeCase cases[] = {
        {"wait 1", Kind::Wait, 600},
        {"wait 0.02", Kind::Wait, 10},  // rounded to the nearest whole frame
        {"wait 0.007", Kind::Wait, 0},  // less than half a frame
        {"wait .5", Kind::Wait, 300},
        {"at 2.017", Kind::At, 1210},  // at keeps the recorded instant
        {"until scene MainMenu", Kind::Until, 36000},
        {"until step 5 within 1.5", Kind::Until, 900},
    };
    for (const TimeCase& c : cases) {
        const script::Script s = script::parseScript(c.line);
        ASSERT_TRUE(s.ok()) << c.line << ": " << s.error;
        EXPECT_EQ(s.commands[0].kind, c.kind) << c.line;
        EXPECT_EQ(s.commands[0].ticks, c.ticks) << c.line;
    }
}

struct ConditionCase {
    const char* line;
    Condition::Kind kind;
    // Filled for scene, visible and hidden; the other kinds leave it empty.
    const char* name;
    // Filled for step, drag and level, where it may be negative, and 0 for the rest.
    int value;
};

TEST(ScriptParser, Conditions) {
    const ConditionCase cases[] = {
        {"until scene PlayArea", Condition::Kind::Scene, "PlayArea", 0},
        {"until step -2", Condition::Kind::Step, "", -2},
        {"until drag 3 within 4", Condition::Kind::Drag, "", 3},
        {"until touch on", Condition::Kind::TouchOn, "", 0},
        {"until touch off", Condition::Kind::TouchOff, "", 0},
        {"until visible biteSpots[3]", Condition::Kind::Visible, "biteSpots[3]", 0},
        {"until hidden hintHand", Condition::Kind::Hidden, "hintHand", 0},
        {"until level 2", Condition::Kind::Level, "", 2},
    };
    for (const ConditionCase& c : cases) {
        const script::Script s = script::parseScript(c.line);
        ASSERT_TRUE(s.ok()) << c.line << ": " << s.error;
        const Condition& got = s.commands[0].condition;
        EXPECT_EQ(got.kind, c.kind) << c.line;
        EXPECT_EQ(got.name, c.name) << c.line;
        EXPECT_EQ(got.value, c.value) << c.line;
    }
}

struct TargetCase {
    const char* text;
    Target::Kind kind;
    const char* node;
    // The offset from the node for Node, the point itself for Design and Pixels.
    float x, y;
    const char* within = "";
};

// A sign after a name starts the offset, so flourBag-10,-20.5 is flourBag with (-10, -20.5),
// whereas -5,12.25 has no name and is a design point.
TEST(ScriptParser, Targets) {
    const TargetCase cases[] = {
        {"flourBag", Target::Kind::Node, "flourBag", 0, 0},
        {"flourBag+10,20", Target::Kind::Node, "flourBag", 10, 20},
        {"flourBag-10,-20.5", Target::Kind::Node, "flourBag", -10, -20.5f},
        {"biteSpots[3]+0,-4", Target::Kind::Node, "biteSpots[3]", 0, -4},
        {"biteSpots[3]@puri2", Target::Kind::Node, "biteSpots[3]", 0, 0, "puri2"},
        {"568,320", Target::Kind::Design, "", 568, 320},
        {"-5,12.25", Target::Kind::Design, "", -5, 12.25f},
        {"px:100,200.5", Target::Kind::Pixels, "", 100, 200.5f},
    };
    for (const TargetCase& c : cases) {
        const script::Script s = script::parseScript(std::string("press ") + c.text);
        ASSERT_TRUE(s.ok()) << c.text << ": " << s.error;
        const Target& t = s.commands[0].target;
        EXPECT_EQ(t.kind, c.kind) << c.text;
        EXPECT_EQ(t.node, c.node) << c.text;
        EXPECT_EQ(t.within, c.within) << c.text;
        EXPECT_FLOAT_EQ(t.point.x, c.x) << c.text;
        EXPECT_FLOAT_EQ(t.point.y, c.y) << c.text;
    }
}

TEST(ScriptParser, TouchCommands) {
    const script::Script s = script::parseScript(
        "press a\nmove a\nrelease a\ncancel a\ntap a\ndrag a b\ndrag a 10,10 3\n"
        "background\nforeground\ndump\ndump mixBowl\nshot bowl-full.png");
    ASSERT_TRUE(s.ok()) << s.error;
    const auto& c = s.commands;
    EXPECT_EQ(c[0].phase, eng::TouchPhase::Began);
    EXPECT_EQ(c[1].phase, eng::TouchPhase::Moved);
    EXPECT_EQ(c[2].phase, eng::TouchPhase::Ended);
    EXPECT_EQ(c[3].phase, eng::TouchPhase::Cancelled);
    EXPECT_EQ(c[4].kind, Kind::Tap);
    EXPECT_EQ(c[5].kind, Kind::Drag);
    // The number of moves when the drag gives no N.
    EXPECT_EQ(c[5].moves, 12);
    EXPECT_EQ(c[5].target2.node, "b");
    EXPECT_EQ(c[6].moves, 3);
    EXPECT_EQ(c[6].target2.kind, Target::Kind::Design);
    EXPECT_EQ(c[7].kind, Kind::Background);
    EXPECT_EQ(c[8].kind, Kind::Foreground);
    // dump keeps its node name in file, the field that shot uses for its picture; empty means that
    // no node was named.
    EXPECT_EQ(c[9].file, "");
    EXPECT_EQ(c[10].file, "mixBowl");
    EXPECT_EQ(c[11].file, "bowl-full.png");
}

struct BadCase {
    const char* line;
    const char* errorPart;
};

TEST(ScriptParser, WrongLinesAreNamedAndStopTheScript) {
    const BadCase cases[] = {
        {"jump 3", "unknown command 'jump'"},
        {"wait", "expected 'wait S'"},
        {"wait -1", "bad number of seconds '-1'"},
        {"wait 1e3", "bad number of seconds"},
        {"wait nan", "bad number of seconds"},
        {"wait 2 3", "expected 'wait S'"},
        {"at soon", "bad number of seconds"},
        {"until", "a condition is two words"},
        {"until step five", "needs a whole number"},
        {"until touch maybe", "unknown condition 'touch maybe'"},
        {"until scene MainMenu within x", "bad number of seconds 'x'"},
        {"tap", "expected 'tap T'"},
        {"tap px:1", "bad pixel point"},
        {"tap bag+1", "bad offset"},
        {"tap 1,2,3", "bad target"},
        {"tap @puri1", "bad target '@puri1' (NAME@OTHER)"},
        {"tap biteSpots[0]@", "bad target"},
        {"drag a", "expected 'drag T1 T2 [N]'"},
        {"drag a b -1", "bad number of moves '-1'"},
        {"shot picture.jpg", "plain file name ending in .png"},
        {"shot ../up.png", "plain file name"},
        {"shot dir/x.png", "plain file name"},
        {"quit now", "expected 'quit'"},
        {"dump a b", "expected 'dump [NODE]'"},
    };
    for (const BadCase& c : cases) {
        const script::Script s = script::parseScript(std::string("wait 1\n\n") + c.line + "\nquit");
        EXPECT_EQ(s.errorLine, 3) << c.line;
        EXPECT_NE(s.error.find(c.errorPart), std::string::npos)
            << c.line << ": expected '" << c.errorPart << "', got '" << s.error << "'";
        EXPECT_TRUE(s.commands.empty()) << c.line;
    }
}

}  // namespace
