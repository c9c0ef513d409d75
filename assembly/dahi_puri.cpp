/*
 * Builds the sprites of the Dahi Puri plate from constant tables and hands the shared scene the
 * values in which this dish differs. Rows are built from top to bottom, and one that refers to
 * another sprite, as dahiInBowl does to dahiBowl, comes after that sprite's row. The curd, sev and
 * coriander are all created here, before play: pourCurd later grows the curd from scale 0, while
 * the pieces built hidden wait for their topping's turn.
 */
#include "assembly/dahi_puri.h"

#include "assembly/dish_rows.h"
#include "assembly/dish_values.h"
#include "kit/sprite_rows.h"

using S = DahiPuri;
using Row = kit::SpriteRow<DahiPuri>;
using Shared = assembly::DishRows<DahiPuri>;

using namespace kit::row_words;

namespace {

// After the open puris, Dahi Puri's own sprites in build order: the curd on each puri waits at
// scale 0, the curd bowl off screen left, the pieces that go on the puris hidden at their
// places.
// clang-format off
constexpr Row kDishRows[] = {
       {&S::puriDahi1,     "puriDahi1",     "Puri_dish_Dahi4_prui.png", {452, 296},  Design, 0, Absolute, 4},
       {&S::puriDahi3,     "puriDahi3",     "Puri_dish_Dahi4_prui.png", {579, 232},  Design, 0, Absolute, 4},
       {&S::puriDahi2,     "puriDahi2",     "Puri_dish_Dahi4_prui.png", {683, 325},  Design, 0, Absolute, 4},
    Shared::kMasalaPortion,
       {&S::dahiBowl,      "dahiBowl",      "Water_Bowl_1.png",         {-600, 250}, Design, 1, Min,      11},
    Row{&S::dahiInBowl,    "dahiInBowl",    "DahiOnBowl.png",           {115, 0},    Raw,    1, Absolute, 0,  &S::dahiBowl}.anchored({0.5f, 0}),
       {&S::dahiBowlFront, "dahiBowlFront", "Water_Bowl_2.png",         {-600, 250}, Design, 1, Min,      11},
    Shared::kServingSpoon,
    Row{&S::spoonDahi,     "spoonDahi",     "Dahii_Spoon1.png",         {67, 35},    Raw,    1, Absolute, 12, &S::spoon}.hide(),
    Shared::kSevBowl,
    Shared::kSevInBowl,
    Shared::kSevPiece,
    Row{&S::puriSev1,      "puriSev1",      "Puri_Sev3.png",            {450, 310},  Design, 1, Min,      8}.hide(),
    Row{&S::puriSev2,      "puriSev2",      "Puri_Sev3.png",            {680, 340},  Design, 1, Min,      8}.hide(),
    Row{&S::puriSev3,      "puriSev3",      "Puri_Sev3.png",            {575, 245},  Design, 1, Min,      8}.hide(),
    Shared::kBhajiPiece,
    Row{&S::puriBhaji1,    "puriBhaji1",    "Puri_kothambari8.png",     {450, 295},  Design, 1, Min,      9}.hide(),
    Row{&S::puriBhaji2,    "puriBhaji2",    "Puri_kothambari8.png",     {680, 322},  Design, 1, Min,      9}.hide(),
    Row{&S::puriBhaji3,    "puriBhaji3",    "Puri_kothambari8.png",     {575, 230},  Design, 1, Min,      9}.hide(),
};
// clang-format on

}  // namespace

// The reference stays valid for the whole program, since it names a namespace-scope constant and
// not a temporary.
const assembly::DishValues& DahiPuri::dish() const {
    return assembly::kDahiPuriValues;
}

// The open puris go first and the dish's own rows build on top of them. Show_Pani_Bowl and the
// curd steps use these members without a null check, so this has to run before them.
void DahiPuri::buildDishSprites() {
    buildRows(Shared::kOpenPuris);
    buildRows(kDishRows);
}
