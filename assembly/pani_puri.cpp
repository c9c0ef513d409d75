/*
 * Supplies what sets this dish apart from the shared AssemblyScene: its values, its extra sprites,
 * its pop-up text and its handling of a tap. The base class runs the common course and reaches
 * this code through virtual methods, while buildDishSprites fills the sprite pointers that the
 * water and topping steps later move about. Those sprites must therefore be built before any of
 * these steps runs.
 */
#include "assembly/pani_puri.h"

#include "assembly/dish_rows.h"
#include "assembly/dish_values.h"
#include "kit/pick_up_sound.h"
#include "kit/sprite_rows.h"

using S = PaniPuri;
using Row = kit::SpriteRow<PaniPuri>;
using Shared = assembly::DishRows<PaniPuri>;

using namespace kit::row_words;

namespace {

// After the open puris, Pani Puri's own sprites in build order: the water bowls wait off screen
// left, the reset button and the spoon off screen, the pieces that go on the puris hidden at
// their places.
// clang-format off
constexpr Row kDishRows[] = {
    Shared::kMasalaPortion,
       {&S::paniBowl1,      "paniBowl1",      "Water_Bowl_1.png",     {-600, 250},  Design, 1,    Min,      11},
    Row{&S::paniInBowl1,    "paniInBowl1",    "pani1_1.png",          {115, 0},     Raw,    1,    Absolute, 0,  &S::paniBowl1}.anchored({0.5f, 0}),
       {&S::paniBowlFront1, "paniBowlFront1", "Water_Bowl_2.png",     {-600, 250},  Design, 1,    Min,      11},
       {&S::paniBowl2,      "paniBowl2",      "Water_Bowl_1.png",     {-600, 250},  Design, 1,    Min,      11},
    Row{&S::paniInBowl2,    "paniInBowl2",    "pani1_2.png",          {115, 0},     Raw,    1,    Absolute, 0,  &S::paniBowl2}.anchored({0.5f, 0}),
       {&S::paniBowlFront2, "paniBowlFront2", "Water_Bowl_2.png",     {-600, 250},  Design, 1,    Min,      11},
       {&S::paniBowl3,      "paniBowl3",      "Water_Bowl_1.png",     {-600, 250},  Design, 1,    Min,      11},
    Row{&S::paniInBowl3,    "paniInBowl3",    "pani1_3.png",          {115, 0},     Raw,    1,    Absolute, 0,  &S::paniBowl3}.anchored({0.5f, 0}),
       {&S::paniBowlFront3, "paniBowlFront3", "Water_Bowl_2.png",     {-600, 250},  Design, 1,    Min,      11},
       {&S::resetButton,    "resetButton",    "BT_Reset.png",         {2000, 2000}, Design, 0.9f, Min,      11},
    Row{&S::spoon,          "spoon",          "Pani_Spoon.png",       {2000, 2000}, Design, 1,    Min,      12}.anchored({0, 0}).turned(-30),
    Row{&S::spoonPani,      "spoonPani",      "Pani_Spoon1.png",      {67, 35},     Raw,    1,    Absolute, 12, &S::spoon}.hide(),
    Shared::kOnionPiece,
    Row{&S::puriOnion1,     "puriOnion1",     "Puri_Onion2.png",      {445, 310},   Design, 1,    Min,      4}.hide(),
    Row{&S::puriOnion2,     "puriOnion2",     "Puri_Onion2.png",      {680, 340},   Design, 1,    Min,      4}.hide(),
    Row{&S::puriOnion3,     "puriOnion3",     "Puri_Onion2.png",      {579, 250},   Design, 1,    Min,      4}.hide(),
    Shared::kBhajiPiece,
    Row{&S::puriBhaji1,     "puriBhaji1",     "Puri_kothambari8.png", {445, 310},   Design, 1,    Min,      9}.hide(),
    Row{&S::puriBhaji2,     "puriBhaji2",     "Puri_kothambari8.png", {680, 340},   Design, 1,    Min,      9}.hide(),
    Row{&S::puriBhaji3,     "puriBhaji3",     "Puri_kothambari8.png", {579, 250},   Design, 1,    Min,      9}.hide(),
};
// clang-format on

}  // namespace

// The shared filling code reads its masala points and the tomato reset choice through this
// reference.
const assembly::DishValues& PaniPuri::dish() const {
    return assembly::kPaniPuriValues;
}

// The open puris come first, then the table in its own order. Rows that name another sprite, such
// as paniInBowl1 with paniBowl1, stand after it; keep that order when adding rows.
void PaniPuri::buildDishSprites() {
    buildRows(Shared::kOpenPuris);
    buildRows(kDishRows);
}

// The reset button needs no check of the step: it is on screen from Show_Pani_Bowl until the third
// puri is filled, and parked far outside otherwise. The step branch runs before it, so a restart
// has the last word on stepIndex.
void PaniPuri::TouchOnSprite() {
    if (!TouchOnMenu()) touchStepBranch();
    if (touched(resetButton)) {
        CallSound(kit::kPickUpSound);
        Show_Pani_Bowl();
        // Ends here so that the tap which restarts the water does not also eat a puri.
        return;
    }
    touchEatStep();
}

bool PaniPuri::instructionFor(int step, Instruction& out) const {
    // Every other step keeps the shared text, and out is filled by the base class.
    if (step != assembly::PaniStep::kFlavourPopUp) return AssemblyScene::instructionFor(step, out);
    out.text = "Choose Your Favorite \nFlavor of Pani...";
    out.delayed = true;
    out.speech = "say_choose_flavour.mp3";
    return true;
}
