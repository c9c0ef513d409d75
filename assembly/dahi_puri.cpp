#include "assembly/dahi_puri.h"

#include "assembly/dish_values.h"
#include "kit/sprite_rows.h"

using kit::At;
using kit::Fit;
using S = DahiPuri;
using Row = kit::SpriteRow<DahiPuri>;

namespace {

// Member, name, picture, position, placement, scale, fit, z, parent, anchor, hidden, rotation.
constexpr kit::SpriteRow<DahiPuri> kDishRows[] = {
    {&S::puri1, "puri1", "Puri_dish_tudeli_puri.png", {1400, 266}, At::Design, 0.75f, Fit::Min, 3},
    {&S::puri2, "puri2", "Puri_dish_tudeli_puri.png", {1400, 304}, At::Design, 0.75f, Fit::Min, 3},
    {&S::puri3, "puri3", "Puri_dish_tudeli_puri.png", {1400, 244}, At::Design, 0.75f, Fit::Min, 3},
    {&S::puriDahi1,
     "puriDahi1",
     "Puri_dish_Dahi4_prui.png",
     {452, 296},
     At::Design,
     0,
     Fit::Absolute,
     4},
    {&S::puriDahi3,
     "puriDahi3",
     "Puri_dish_Dahi4_prui.png",
     {579, 232},
     At::Design,
     0,
     Fit::Absolute,
     4},
    {&S::puriDahi2,
     "puriDahi2",
     "Puri_dish_Dahi4_prui.png",
     {683, 325},
     At::Design,
     0,
     Fit::Absolute,
     4},
    Row::hiddenPiece(&S::masalaPortion, "masalaPortion", "Pani_puri_Masala1.png", {304, 282}, 11),
    {&S::dahiBowl, "dahiBowl", "Water_Bowl_1.png", {-600, 250}, At::Design, 1, Fit::Min, 11},
    {&S::dahiInBowl,
     "dahiInBowl",
     "DahiOnBowl.png",
     {115, 0},
     At::Raw,
     1,
     Fit::Absolute,
     0,
     &S::dahiBowl,
     {0.5f, 0}},
    {&S::dahiBowlFront,
     "dahiBowlFront",
     "Water_Bowl_2.png",
     {-600, 250},
     At::Design,
     1,
     Fit::Min,
     11},
    {&S::spoon,
     "spoon",
     "Pani_Spoon.png",
     {-600, 238},
     At::Design,
     1,
     Fit::Min,
     12,
     nullptr,
     {0, 0},
     false,
     -30},
    {&S::spoonDahi,
     "spoonDahi",
     "Dahii_Spoon1.png",
     {67, 35},
     At::Raw,
     1,
     Fit::Min,
     12,
     &S::spoon,
     {0.5f, 0.5f},
     true},
    {&S::sevBowl, "sevBowl", "Puri_sev2.png", {-600, 230}, At::Design, 1, Fit::Min, 11},
    {&S::sevInBowl,
     "sevInBowl",
     "Puri_sev1.png",
     {170, 5},
     At::Raw,
     1,
     Fit::Absolute,
     0,
     &S::sevBowl,
     {0.5f, 0}},
    Row::hiddenPiece(&S::sevPiece, "sevPiece", "Puri_Sev3.png", {175, 282}, 12),
    Row::hiddenPiece(&S::puriSev1, "puriSev1", "Puri_Sev3.png", {450, 310}, 8),
    Row::hiddenPiece(&S::puriSev2, "puriSev2", "Puri_Sev3.png", {680, 340}, 8),
    Row::hiddenPiece(&S::puriSev3, "puriSev3", "Puri_Sev3.png", {575, 245}, 8),
    Row::hiddenPiece(&S::bhajiPiece, "bhajiPiece", "Puri_kothambari8.png", {175, 282}, 12),
    Row::hiddenPiece(&S::puriBhaji1, "puriBhaji1", "Puri_kothambari8.png", {450, 295}, 9),
    Row::hiddenPiece(&S::puriBhaji2, "puriBhaji2", "Puri_kothambari8.png", {680, 322}, 9),
    Row::hiddenPiece(&S::puriBhaji3, "puriBhaji3", "Puri_kothambari8.png", {575, 230}, 9),
};

}  // namespace

const assembly::DishValues& DahiPuri::dish() const {
    return assembly::kDahiPuriValues;
}

void DahiPuri::buildDishSprites() {
    buildRows(kDishRows);
}
