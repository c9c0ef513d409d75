#include "assembly/pani_puri.h"

#include "assembly/dish_values.h"
#include "kit/pick_up_sound.h"
#include "kit/sprite_rows.h"

using kit::At;
using kit::Fit;
using S = PaniPuri;
using Row = kit::SpriteRow<PaniPuri>;

namespace {

// Member, name, picture, position, placement, scale, fit, z, parent, anchor, hidden, rotation.
constexpr kit::SpriteRow<PaniPuri> kDishRows[] = {
    {&S::puri1, "puri1", "Puri_dish_tudeli_puri.png", {1400, 266}, At::Design, 0.75f, Fit::Min, 3},
    {&S::puri2, "puri2", "Puri_dish_tudeli_puri.png", {1400, 304}, At::Design, 0.75f, Fit::Min, 3},
    {&S::puri3, "puri3", "Puri_dish_tudeli_puri.png", {1400, 244}, At::Design, 0.75f, Fit::Min, 3},
    Row::hiddenPiece(&S::masalaPortion, "masalaPortion", "Pani_puri_Masala1.png", {304, 282}, 11),
    {&S::paniBowl1, "paniBowl1", "Water_Bowl_1.png", {-600, 250}, At::Design, 1, Fit::Min, 11},
    {&S::paniInBowl1,
     "paniInBowl1",
     "pani1_1.png",
     {115, 0},
     At::Raw,
     1,
     Fit::Absolute,
     0,
     &S::paniBowl1,
     {0.5f, 0}},
    {&S::paniBowlFront1,
     "paniBowlFront1",
     "Water_Bowl_2.png",
     {-600, 250},
     At::Design,
     1,
     Fit::Min,
     11},
    {&S::paniBowl2, "paniBowl2", "Water_Bowl_1.png", {-600, 250}, At::Design, 1, Fit::Min, 11},
    {&S::paniInBowl2,
     "paniInBowl2",
     "pani1_2.png",
     {115, 0},
     At::Raw,
     1,
     Fit::Absolute,
     0,
     &S::paniBowl2,
     {0.5f, 0}},
    {&S::paniBowlFront2,
     "paniBowlFront2",
     "Water_Bowl_2.png",
     {-600, 250},
     At::Design,
     1,
     Fit::Min,
     11},
    {&S::paniBowl3, "paniBowl3", "Water_Bowl_1.png", {-600, 250}, At::Design, 1, Fit::Min, 11},
    {&S::paniInBowl3,
     "paniInBowl3",
     "pani1_3.png",
     {115, 0},
     At::Raw,
     1,
     Fit::Absolute,
     0,
     &S::paniBowl3,
     {0.5f, 0}},
    {&S::paniBowlFront3,
     "paniBowlFront3",
     "Water_Bowl_2.png",
     {-600, 250},
     At::Design,
     1,
     Fit::Min,
     11},
    {&S::resetButton, "resetButton", "BT_Reset.png", {2000, 2000}, At::Design, 0.9f, Fit::Min, 11},
    {&S::spoon,
     "spoon",
     "Pani_Spoon.png",
     {2000, 2000},
     At::Design,
     1,
     Fit::Min,
     12,
     nullptr,
     {0, 0},
     false,
     -30},
    {&S::spoonPani,
     "spoonPani",
     "Pani_Spoon1.png",
     {67, 35},
     At::Raw,
     1,
     Fit::Min,
     12,
     &S::spoon,
     {0.5f, 0.5f},
     true},
    Row::hiddenPiece(&S::onionPiece, "onionPiece", "Puri_Onion2.png", {175, 282}, 12),
    Row::hiddenPiece(&S::puriOnion1, "puriOnion1", "Puri_Onion2.png", {445, 310}, 4),
    Row::hiddenPiece(&S::puriOnion2, "puriOnion2", "Puri_Onion2.png", {680, 340}, 4),
    Row::hiddenPiece(&S::puriOnion3, "puriOnion3", "Puri_Onion2.png", {579, 250}, 4),
    Row::hiddenPiece(&S::bhajiPiece, "bhajiPiece", "Puri_kothambari8.png", {175, 282}, 12),
    Row::hiddenPiece(&S::puriBhaji1, "puriBhaji1", "Puri_kothambari8.png", {445, 310}, 9),
    Row::hiddenPiece(&S::puriBhaji2, "puriBhaji2", "Puri_kothambari8.png", {680, 340}, 9),
    Row::hiddenPiece(&S::puriBhaji3, "puriBhaji3", "Puri_kothambari8.png", {579, 250}, 9),
};

}  // namespace

const assembly::DishValues& PaniPuri::dish() const {
    return assembly::kPaniPuriValues;
}

void PaniPuri::buildDishSprites() {
    buildRows(kDishRows);
}

void PaniPuri::TouchOnSprite() {
    if (!TouchOnMenu()) touchStepBranch();
    if (touched(resetButton)) {
        CallSound(kit::kPickUpSound);
        Show_Pani_Bowl();
        return;
    }
    touchEatStep();
}

bool PaniPuri::instructionFor(int step, Instruction& out) const {
    if (step != assembly::PaniStep::kFlavourPopUp) return AssemblyScene::instructionFor(step, out);
    out.text = "Choose Your Favorite \nFlavor of Pani...";
    out.delayed = true;
    return true;
}
