// Every drag of the puri kitchen, at the moment the play-through takes it up: a drop anywhere on
// the bowl, board, dish or pan the child sees counts, and a drop clearly beside it does not, in
// the design's window, a 4:3 one and a phone's.
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kitchen/kitchen_steps.h"
#include "kitchen/play_area.h"
#include "tests/support/drop_trials.h"
#include "tests/support/playthrough_walk.h"

namespace {

using kitchen::Step;

// A drag of the play-through: the step it is taken in, what it takes up, the drag that arms,
// and the pictures that show the child where it goes.
struct KitchenDrop {
    int step;
    const char* dragged;
    int dragMode;
    std::vector<std::string> target;
};

const std::vector<std::string> kBowl = {"mixBowl", "mixBowlFront"};
const std::vector<std::string> kBoard = {"rollingBoard"};
const std::vector<std::string> kDish = {"puriDish"};
const std::vector<std::string> kPan = {"panBack", "panFront"};

// clang-format off
const KitchenDrop kDrops[] = {
    {Step::kFlour,        "flourBag",    3,  kBowl},
    {Step::kSalt,         "saltShaker",  5,  kBowl},
    {Step::kSuji,         "sujiBag",     6,  kBowl},
    {Step::kMix,          "mixTool",     7,  kBowl},
    {Step::kBall1ToBoard, "doughBall",   9,  kBoard},
    {Step::kPinToBoard,   "roller",      10, kBoard},
    {Step::kPuri1ToDish,  "doughBall",   12, kDish},
    {Step::kBall2ToBoard, "doughBall",   13, kBoard},
    {Step::kPuri2ToDish,  "doughBall",   15, kDish},
    {Step::kBall3ToBoard, "doughBall",   16, kBoard},
    {Step::kPuri3ToDish,  "doughBall",   18, kDish},
    {Step::kOil,          "oilBottle",   20, kPan},
    {Step::kRawPuris,     "puri3",       23, kPan},
    {Step::kRawPuris,     "puri2",       24, kPan},
    {Step::kRawPuris,     "puri1",       25, kPan},
    {Step::kLadle,        "fryToolBack", 26, kPan},
};
// clang-format on

class KitchenDropTargets
    : public harness::PlaythroughWalk<::testing::TestWithParam<harness::DropWindow>> {
  protected:
    const KitchenDrop* rowFor(int step, const std::string& dragged) const {
        for (const KitchenDrop& row : kDrops)
            if (row.step == step && dragged == row.dragged) return &row;
        return nullptr;
    }

    // Takes up what the drag takes and tries every drop point of the row on a copy of the game.
    void tryDrops(const KitchenDrop& row, const script::Command& drag) {
        press(pointOf(drag.target));
        auto* kitchen = running<PlayArea>();
        ASSERT_EQ(kitchen->dragMode, row.dragMode) << row.dragged << " is not taken up";
        const eng::Rect body = harness::visibleBodyOf(
            row.target, [this](const std::string& name) { return node(name); }, kAssets);
        ASSERT_FALSE(body.empty()) << row.target.front();
        const float reach = kitchen->dragProbe->boundingBox().size.width / 2;
        harness::expectDropsAround(
            engine->stage(), body, reach, reach, kitchen->minScale, GetParam().size,
            [&] { return kitchen->dragMode == 0; },
            std::string(row.dragged) + " at step " + std::to_string(row.step) + " on " +
                row.target.front());
    }

    static constexpr const char* kAssets = CHAAT_SOURCE_DIR "/assets";
};

TEST_P(KitchenDropTargets, DropsOnTheVisibleTargetCountAndDropsBesideItMiss) {
    launchGame(GetParam().size);
    std::set<const KitchenDrop*> tried;
    const script::RunResult result = walk("sev_puri.script", [&](const script::Command& line) {
        if (sceneName() == "SevPuri") return stopWalk();
        auto* kitchen = running<PlayArea>();
        if (!kitchen || line.kind != script::Command::Kind::Drag) return;
        const KitchenDrop* row = rowFor(kitchen->stepIndex, line.target.node);
        ASSERT_NE(row, nullptr) << "a drag of " << line.target.node << " at step "
                                << kitchen->stepIndex << " that the table does not know";
        tryDrops(*row, line);
        tried.insert(row);
    });
    EXPECT_EQ(result.exitCode, 0) << "line " << result.line << ": " << result.error;
    EXPECT_EQ(tried.size(), std::size(kDrops)) << "every drag of the kitchen was tried";
}

INSTANTIATE_TEST_SUITE_P(Windows, KitchenDropTargets, ::testing::ValuesIn(harness::kDropWindows),
                         harness::dropWindowName);

}  // namespace
