// Every text the game shows stands inside the board it is shown on, clear of its frame and
// centred in it: the task pop-up's texts on the board's dashed frame, the frying clock's time
// on its screen. Measured with the game's font, frame by frame through the play-throughs.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/label.h"
#include "tests/support/playthrough_walk.h"

namespace {

struct Board {
    const char* label;
    const char* board;
    eng::Rect frame;  // inside the frame's line, in the board picture's own pixels (y up)
};

constexpr Board kBoards[] = {
    {"taskLabel", "taskBoard", {{28, 32}, {402, 228}}},        // the dashed frame of Alert_Task.png
    {"timerLabel", "timerClock", {{9.5f, 10.5f}, {111, 39}}},  // the screen of Timer.png
};

// What a text keeps clear of its frame, and how near its middle it stands, in the board's
// pixels.
constexpr float kMargin = 2.0f;
constexpr float kOffCentre = 0.5f;

// A board shows while it and all above it are visible and grown.
bool shown(const eng::Node& node) {
    for (const eng::Node* n = &node; n; n = n->parent())
        if (!n->visible() || n->scaleX() == 0 || n->scaleY() == 0) return false;
    return true;
}

class LabelsInBoards : public harness::PlaythroughWalk<::testing::TestWithParam<const char*>> {};

TEST_P(LabelsInBoards, EveryTextShownFitsItsBoardsFrameAndIsCentredThere) {
    launchGame(harness::kDesignWindow);
    std::map<std::string, bool> seen;  // each text once, by label and text
    engine->stage().addObserver([&] {
        const eng::Scene* scene = engine->stage().runningScene();
        if (!scene) return;
        for (const Board& b : kBoards) {
            const auto* label = dynamic_cast<const eng::Label*>(scene->findByName(b.label));
            if (!label || label->text().empty() || !shown(*label)) continue;
            const std::string what = std::string(b.label) + " \"" + label->text() + "\"";
            if (!seen.emplace(what, true).second) continue;
            // The label's box in the board's own pixels.
            const eng::Rect box = label->boundingBox();
            EXPECT_TRUE(
                box.minX() >= b.frame.minX() + kMargin && box.maxX() <= b.frame.maxX() - kMargin &&
                box.minY() >= b.frame.minY() + kMargin && box.maxY() <= b.frame.maxY() - kMargin)
                << what << " on " << b.board << " spans (" << box.minX() << ", " << box.minY()
                << ") - (" << box.maxX() << ", " << box.maxY() << "), its frame (" << b.frame.minX()
                << ", " << b.frame.minY() << ") - (" << b.frame.maxX() << ", " << b.frame.maxY()
                << ") less " << kMargin << " px all round";
            EXPECT_LE(std::abs(box.midX() - b.frame.midX()), kOffCentre) << what << " across";
            EXPECT_LE(std::abs(box.midY() - b.frame.midY()), kOffCentre) << what << " up";
        }
    });
    const script::RunResult result = walk(GetParam(), [](const script::Command&) {});
    EXPECT_EQ(result.exitCode, 0) << "line " << result.line << ": " << result.error;
    // The kitchen's pop-up and clock, and the pop-ups of the assembly scenes.
    EXPECT_GE(seen.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(PlayThroughs, LabelsInBoards,
                         ::testing::Values("sev_puri.script", "pani_puri.script",
                                           "dahi_puri.script"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             const std::string script = info.param;
                             return script.substr(0, script.find('.'));
                         });

}  // namespace
