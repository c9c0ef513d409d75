/*
 * Carries onion and then coriander onto the filled puris by handing one table row per topping to
 * the shared topping code, with a hand method for each of the three places.
 */
#include "assembly/pani_puri.h"
#include "assembly/topping_course.h"

using namespace assembly;
using S = PaniPuri;

namespace {

// Onion, then coriander.
// clang-format off
constexpr ToppingCourse<PaniPuri> kPaniToppings[] = {
    {PaniStep::kOnionLeft, &S::onionBowl, &S::onionPiece, &S::onionInBowl, {&S::puriOnion1, &S::puriOnion3, &S::puriOnion2}, {{{445, 310}, {580, 250}, {680, 340}}}, &S::Bhaji_Tool_True},
    {Step::kCorianderLeft, &S::bhajiBowl, &S::bhajiPiece, &S::bhajiInBowl, {&S::puriBhaji1, &S::puriBhaji3, &S::puriBhaji2}, {{{450, 310}, {580, 250}, {680, 340}}}, &S::Bhaji_Tool_Hide},
};
// clang-format on

enum PaniTopping { kPaniOnion, kPaniCoriander };

}  // namespace

void PaniPuri::Puri_Hand_1() {
    openTopping(kPaniToppings[kPaniOnion], 0);
}
void PaniPuri::Puri_Hand_2() {
    openTopping(kPaniToppings[kPaniOnion], 1);
}
void PaniPuri::Puri_Hand_3() {
    openTopping(kPaniToppings[kPaniOnion], 2);
}
void PaniPuri::Bhaji_Hand_1() {
    openTopping(kPaniToppings[kPaniCoriander], 0);
}
void PaniPuri::Bhaji_Hand_2() {
    openTopping(kPaniToppings[kPaniCoriander], 1);
}
void PaniPuri::Bhaji_Hand_3() {
    openTopping(kPaniToppings[kPaniCoriander], 2);
}

// Differs from the filling's Bhaji_Tool_true by one capital letter. The onion bowl leaves while
// the coriander comes in, and the callback opens the first drop.
void PaniPuri::Bhaji_Tool_True() {
    sendToppingBowlAway(onionBowl, onionBowlFront, kToppingBowlAway, 1.5);
    bringToppingBowl(bhajiBowl, bhajiBowlFront, bhajiInBowl, 1, kToppingBowlRest,
                     [this] { Bhaji_Hand_1(); });
}

// During a water step touchWaterStep returns true even when the tap misses, so the toppings are
// not tried.
bool PaniPuri::touchDishStep() {
    return touchWaterStep() || touchTopping(kPaniToppings);
}

bool PaniPuri::dragDishStep(eng::Vec2 point) {
    return dragTopping(point, kPaniToppings);
}
