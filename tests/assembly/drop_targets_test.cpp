// Every drag of the three assembly scenes, at the moment a play-through takes it up: a drop
// anywhere on the mixing bowl or the puri the child sees counts, and a drop clearly beside it
// does not, in the design's window, a 4:3 one and a phone's.
#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "assembly/assembly_scene.h"
#include "assembly/assembly_steps.h"
#include "assembly/dahi_steps.h"
#include "assembly/pani_steps.h"
#include "assembly/sev_steps.h"
#include "tests/support/drop_trials.h"
#include "tests/support/playthrough_walk.h"

namespace {

using assembly::DahiStep;
using assembly::PaniStep;
using assembly::SevStep;
using assembly::Step;

// What meets the target while it is dragged: the probe under the finger, or the dragged
// piece's own box.
enum class Reach { Probe, Piece };

// A drag of a play-through: its scene and step, what it takes up, what meets the target and the
// pictures that show the child where it goes. The drag armed has the step's number. A drag that
// is the same in another scene, the same pieces in the same places, is tried there only.
struct AssemblyDrop {
    const char* scene;
    int step;
    const char* dragged;
    Reach reach;
    std::vector<std::string> target;
    bool tried = true;
};

const std::vector<std::string> kBowl = {"mixBowl", "mixBowlFront"};
const std::vector<std::string> kLeft = {"puri1"};
const std::vector<std::string> kMiddle = {"puri3"};
const std::vector<std::string> kRight = {"puri2"};

// The filling course of the three scenes. Its drags onto the mixing bowl are alike in the three
// and tried in the first; the puris the masala goes onto are each dish's own.
std::vector<AssemblyDrop> filling(const char* scene, bool bowlTried) {
    std::vector<AssemblyDrop> rows = {
        {scene, Step::kPourPotato, "alooBowl", Reach::Probe, kBowl},
        {scene, Step::kPourChickpea, "chanaBowl", Reach::Probe, kBowl},
        {scene, Step::kPourOnion, "onionBowl", Reach::Probe, kBowl},
        {scene, Step::kTomatoScoop1, "pourSpoon", Reach::Piece, kBowl},
        {scene, Step::kTomatoScoop2, "pourSpoon", Reach::Piece, kBowl},
        {scene, Step::kSalt, "saltShaker", Reach::Probe, kBowl},
        {scene, Step::kPourCoriander, "bhajiBowl", Reach::Probe, kBowl},
        {scene, Step::kMix, "mixTool", Reach::Piece, kBowl},
    };
    for (AssemblyDrop& row : rows) row.tried = bowlTried;
    rows.push_back({scene, Step::kMasalaLeft, "mixBowl", Reach::Probe, kLeft});
    rows.push_back({scene, Step::kMasalaMiddle, "mixBowl", Reach::Probe, kMiddle});
    rows.push_back({scene, Step::kMasalaRight, "mixBowl", Reach::Probe, kRight});
    return rows;
}

// A topping carried from `bowl` onto the left, middle and right puri from step `first` on.
std::vector<AssemblyDrop> topping(const char* scene, int first, const char* bowl) {
    return {{scene, first, bowl, Reach::Probe, kLeft},
            {scene, first + 1, bowl, Reach::Probe, kMiddle},
            {scene, first + 2, bowl, Reach::Probe, kRight}};
}

std::vector<AssemblyDrop> allDrops() {
    std::vector<AssemblyDrop> all;
    for (const char* scene : {"PaniPuri", "DahiPuri", "SevPuri"}) {
        for (AssemblyDrop& row : filling(scene, scene == std::string("PaniPuri")))
            all.push_back(std::move(row));
    }
    for (const auto& [scene, first, bowl] : std::vector<std::tuple<const char*, int, const char*>>{
             {"PaniPuri", PaniStep::kOnionLeft, "onionBowl"},
             {"PaniPuri", Step::kCorianderLeft, "bhajiBowl"},
             {"DahiPuri", Step::kSevLeft, "sevBowl"},
             {"DahiPuri", Step::kCorianderLeft, "bhajiBowl"},
             {"SevPuri", SevStep::kOnionLeft, "onionBowl"},
             {"SevPuri", SevStep::kTomatoLeft, "tomatoBowl"},
             {"SevPuri", Step::kSevLeft, "sevBowl"},
             {"SevPuri", Step::kCorianderLeft, "bhajiBowl"},
         })
        for (AssemblyDrop& row : topping(scene, first, bowl)) all.push_back(std::move(row));
    return all;
}

class AssemblyDropTargets
    : public harness::PlaythroughWalk<::testing::TestWithParam<harness::DropWindow>> {
  protected:
    const AssemblyDrop* rowFor(const std::string& sceneName, int step) const {
        for (const AssemblyDrop& row : drops)
            if (row.step == step && sceneName == row.scene) return &row;
        return nullptr;
    }

    // Takes up what the drag takes and tries every drop point of the row on a copy of the game.
    void tryDrops(const AssemblyDrop& row, const script::Command& drag) {
        ASSERT_EQ(drag.target.node, row.dragged) << row.scene << " step " << row.step;
        press(pointOf(drag.target));
        auto* scene = running<AssemblyScene>();
        ASSERT_EQ(scene->dragMode, row.step) << row.dragged << " is not taken up";
        const eng::Rect body = harness::visibleBodyOf(
            row.target, [this](const std::string& name) { return node(name); }, kAssets);
        ASSERT_FALSE(body.empty()) << row.target.front();
        // Where the reaching box lies from the finger, which puts the dragged piece's
        // anchor.
        const eng::Node* piece = row.reach == Reach::Probe ? scene->dragProbe : node(row.dragged);
        const eng::Rect box = piece->boundingBox();
        const float left = piece->position().x - box.minX();
        const float right = box.maxX() - piece->position().x;
        harness::expectDropsAround(
            engine->stage(), body, left, right, scene->minScale, GetParam().size,
            [&] { return scene->dragMode == 0; },
            std::string(row.scene) + ": " + row.dragged + " at step " + std::to_string(row.step) +
                " on " + row.target.front());
    }

    static constexpr const char* kAssets = CHAAT_SOURCE_DIR "/assets";
    const std::vector<AssemblyDrop> drops = allDrops();
};

TEST_P(AssemblyDropTargets, DropsOnTheVisibleTargetCountAndDropsBesideItMiss) {
    std::set<const AssemblyDrop*> tried;
    for (const char* script : {"pani_puri.script", "dahi_puri.script", "sev_puri.script"}) {
        launchGame(GetParam().size);
        std::set<std::string> served;  // the dishes a first plate has been made of
        const script::RunResult result = walk(script, [&](const script::Command& line) {
            auto* scene = running<AssemblyScene>();
            if (!scene) return;
            // One plate of each dish is enough; the second is made the same way.
            if (scene->stepIndex == Step::kBite) served.insert(sceneName());
            if (served.count(sceneName())) return stopWalk();
            if (line.kind != script::Command::Kind::Drag) return;
            const AssemblyDrop* row = rowFor(sceneName(), scene->stepIndex);
            ASSERT_NE(row, nullptr)
                << "a drag of " << line.target.node << " at step " << scene->stepIndex << " of "
                << sceneName() << " that the table does not know";
            if (!row->tried) return;
            tryDrops(*row, line);
            tried.insert(row);
        });
        EXPECT_EQ(result.exitCode, 0) << script << ", line " << result.line << ": " << result.error;
        finish();
    }
    const auto toTry = std::count_if(drops.begin(), drops.end(),
                                     [](const AssemblyDrop& row) { return row.tried; });
    EXPECT_EQ(static_cast<long>(tried.size()), toTry) << "every drag of the three scenes was tried";
}

INSTANTIATE_TEST_SUITE_P(Windows, AssemblyDropTargets, ::testing::ValuesIn(harness::kDropWindows),
                         harness::dropWindowName);

}  // namespace
