/*
 * Builds the sprites of the Sev Puri scene from one table and supplies what the shared scene asks
 * of a dish: its values, its sprites and the way masala shows on a puri. Rows borrowed from
 * DishRows stand among the dish's own, so shared and own sprites are made in one pass and one
 * order. A row that ends in a second member pointer hangs on that sprite and has its position in
 * that sprite's space, so the bowl or spoon must come earlier in the table. The layer numbers rise
 * from 3 for the puris to 9 for the coriander, so later toppings cover earlier ones.
 */
#include "assembly/sev_puri.h"

#include "assembly/dish_rows.h"
#include "assembly/dish_values.h"
#include "kit/sprite_rows.h"

using S = SevPuri;
using Row = kit::SpriteRow<SevPuri>;
using Shared = assembly::DishRows<SevPuri>;

using namespace kit::row_words;

namespace {

// Sev Puri's own sprites in build order. The pieces that go on the puris wait hidden at their
// places, the chutneys at scale 0; the bowls wait off screen left, the chutney on the spoon
// hidden.
// clang-format off
constexpr Row kDishRows[] = {
       {&S::puri1,           "puri1",           "Sev_Puri_Main.png",       {1400, 266}, Design, 1,    Min,      3},
       {&S::puri2,           "puri2",           "Sev_Puri_Main.png",       {1400, 304}, Design, 1,    Min,      3},
       {&S::puri3,           "puri3",           "Sev_Puri_Main.png",       {1400, 244}, Design, 1,    Min,      3},
    Shared::kMasalaPortion,
    Row{&S::puriMasala1,     "puriMasala1",     "Puri_Aloo1.png",          {720, 290},  Design, 1,    Min,      4}.hide(),
    Row{&S::puriMasala2,     "puriMasala2",     "Puri_Aloo1.png",          {950, 320},  Design, 1,    Min,      4}.hide(),
    Row{&S::puriMasala3,     "puriMasala3",     "Puri_Aloo1.png",          {845, 200},  Design, 1,    Min,      4}.hide(),
    Shared::kOnionPiece,
    Row{&S::puriOnion1,      "puriOnion1",      "Puri_Onion2.png",         {450, 290},  Design, 1,    Min,      4}.hide(),
    Row{&S::puriOnion2,      "puriOnion2",      "Puri_Onion2.png",         {680, 320},  Design, 1,    Min,      4}.hide(),
    Row{&S::puriOnion3,      "puriOnion3",      "Puri_Onion2.png",         {575, 200},  Design, 1,    Min,      4}.hide(),
    Row{&S::tomatoPiece,     "tomatoPiece",     "Puri_Tomato3.png",        {175, 282},  Design, 1,    Min,      12}.hide(),
    Row{&S::puriTomato1,     "puriTomato1",     "Puri_Tomato3.png",        {450, 290},  Design, 1,    Min,      5}.hide(),
    Row{&S::puriTomato2,     "puriTomato2",     "Puri_Tomato3.png",        {680, 320},  Design, 1,    Min,      5}.hide(),
    Row{&S::puriTomato3,     "puriTomato3",     "Puri_Tomato3.png",        {575, 200},  Design, 1,    Min,      5}.hide(),
    Shared::kServingSpoon,
       {&S::imliBowl,        "imliBowl",        "Bowl_2_1.png",            {-600, 238}, Design, 1,    Min,      11},
    Row{&S::imliInBowl,      "imliInBowl",      "Dish_Imli_Chatni2.png",   {115, 5},    Raw,    1,    Absolute, 0,  &S::imliBowl}.anchored({0.5f, 0}),
       {&S::imliBowlFront,   "imliBowlFront",   "Bowl_2_2.png",            {-600, 238}, Design, 1,    Min,      11},
       {&S::puriImli1,       "puriImli1",       "Puri_Imli_Chatni6.png",   {450, 290},  Design, 0,    Absolute, 6},
       {&S::puriImli2,       "puriImli2",       "Puri_Imli_Chatni6.png",   {680, 320},  Design, 0,    Absolute, 6},
       {&S::puriImli3,       "puriImli3",       "Puri_Imli_Chatni6.png",   {575, 200},  Design, 0,    Absolute, 6},
    Row{&S::spoonImli,       "spoonImli",       "Spoon_ Imli_Chatni.png",  {67, 35},    Raw,    0.9f, Absolute, 12, &S::spoon}.hide(),
       {&S::garlicBowl,      "garlicBowl",      "Bowl_2_1.png",            {-600, 238}, Design, 1,    Min,      11},
    Row{&S::garlicInBowl,    "garlicInBowl",    "Dish_Garlic_Chatni2.png", {115, 5},    Raw,    1,    Absolute, 0,  &S::garlicBowl}.anchored({0.5f, 0}),
       {&S::garlicBowlFront, "garlicBowlFront", "Bowl_2_2.png",            {-600, 238}, Design, 1,    Min,      11},
       {&S::puriGarlic1,     "puriGarlic1",     "Puri_Garlic_Chatni4.png", {440, 300},  Design, 0,    Absolute, 6},
       {&S::puriGarlic2,     "puriGarlic2",     "Puri_Garlic_Chatni4.png", {670, 330},  Design, 0,    Absolute, 6},
       {&S::puriGarlic3,     "puriGarlic3",     "Puri_Garlic_Chatni4.png", {565, 210},  Design, 0,    Absolute, 6},
    Row{&S::spoonGarlic,     "spoonGarlic",     "Spoon_red_Chatni.png",    {67, 35},    Raw,    0.9f, Absolute, 12, &S::spoon}.hide(),
       {&S::greenBowl,       "greenBowl",       "Bowl_2_1.png",            {-600, 238}, Design, 1,    Min,      11},
    Row{&S::greenInBowl,     "greenInBowl",     "Dish_green_chatni2.png",  {115, 5},    Raw,    1,    Absolute, 0,  &S::greenBowl}.anchored({0.5f, 0}),
       {&S::greenBowlFront,  "greenBowlFront",  "Bowl_2_2.png",            {-600, 238}, Design, 1,    Min,      11},
       {&S::puriGreen1,      "puriGreen1",      "Puri_Green_Chatn5i.png",  {455, 283},  Design, 0,    Absolute, 7},
       {&S::puriGreen2,      "puriGreen2",      "Puri_Green_Chatn5i.png",  {685, 313},  Design, 0,    Absolute, 7},
       {&S::puriGreen3,      "puriGreen3",      "Puri_Green_Chatn5i.png",  {580, 193},  Design, 0,    Absolute, 7},
    Row{&S::spoonGreen,      "spoonGreen",      "Spoon_Green_Chatni.png",  {67, 35},    Raw,    0.9f, Absolute, 12, &S::spoon}.hide(),
    Shared::kSevBowl,
    Shared::kSevInBowl,
    Shared::kSevPiece,
    Row{&S::puriSev1,        "puriSev1",        "Puri_Sev3.png",           {450, 290},  Design, 1,    Min,      8}.hide(),
    Row{&S::puriSev2,        "puriSev2",        "Puri_Sev3.png",           {680, 320},  Design, 1,    Min,      8}.hide(),
    Row{&S::puriSev3,        "puriSev3",        "Puri_Sev3.png",           {575, 200},  Design, 1,    Min,      8}.hide(),
    Shared::kBhajiPiece,
    Row{&S::puriBhaji1,      "puriBhaji1",      "Puri_kothambari8.png",    {450, 290},  Design, 1,    Min,      9}.hide(),
    Row{&S::puriBhaji2,      "puriBhaji2",      "Puri_kothambari8.png",    {680, 320},  Design, 1,    Min,      9}.hide(),
    Row{&S::puriBhaji3,      "puriBhaji3",      "Puri_kothambari8.png",    {575, 200},  Design, 1,    Min,      9}.hide(),
};
// clang-format on

}  // namespace

// Hands the shared steps this dish's numbers by reference. The object lives at namespace scope and
// not in the scene, so the reference does not depend on the scene's lifetime, and there is nothing
// here to build or release.
const assembly::DishValues& SevPuri::dish() const {
    return assembly::kSevPuriValues;
}

// The sprite members are null until this has run, so any step that touches them must come later.
// The start positions follow the later slide of the plate: puriMasala1 is built at x 720, where
// the slide begins, and travels to 450 with its puri, while puriOnion1 is built at 450 straight
// away because onion is served only after the plate has moved. Changing the slide's end points
// therefore means changing the topping rows too.
void SevPuri::buildDishSprites() {
    buildRows(kDishRows);
}

// Sev Puri shows a heap of masala on the puri rather than changing the puri's picture.
void SevPuri::markMasalaOn(int puri) {
    // The array is filled from the members on each call, so it holds the sprites as built and must
    // not be made static, which would keep the pointers of the first scene.
    eng::Sprite* const heaps[] = {puriMasala1, puriMasala2, puriMasala3};
    // Puris are numbered from 1, so puri 1 takes index 0 and puri 3 takes index 2. The caller must
    // pass 1, 2 or 3, as the number is not checked here. The heap already has its place, picture
    // and scale from the build, so showing it is enough, and a repeated call changes nothing.
    heaps[puri - 1]->setVisible(true);
}
