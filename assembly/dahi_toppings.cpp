/*
 * Runs the sev and coriander courses by passing rows of kDahiToppings to the shared topping code.
 * The hand methods open one turn each; turns 0, 1 and 2 serve puri1, puri3 and puri2, so turn 1
 * sets its piece down at {575, 230}. Bhaji_Tool_True, named in the sev row, leads from the first
 * course to the second.
 */
#include "assembly/dahi_puri.h"
#include "assembly/topping_course.h"

using namespace assembly;
using S = DahiPuri;

namespace {

// Dahi Puri sets every carried piece down on the puri's own point.
constexpr std::array<eng::Vec2, 3> kDahiPuriPoints = {{{450, 290}, {575, 230}, {680, 320}}};

// Sev, then coriander.
// clang-format off
constexpr ToppingCourse<DahiPuri> kDahiToppings[] = {
    {Step::kSevLeft,       &S::sevBowl,   &S::sevPiece,   &S::sevInBowl,   {&S::puriSev1, &S::puriSev3, &S::puriSev2},       kDahiPuriPoints, &S::Bhaji_Tool_True},
    {Step::kCorianderLeft, &S::bhajiBowl, &S::bhajiPiece, &S::bhajiInBowl, {&S::puriBhaji1, &S::puriBhaji3, &S::puriBhaji2}, kDahiPuriPoints, &S::Bhaji_Tool_Hide},
};
// clang-format on

enum DahiTopping { kDahiSev, kDahiCoriander };

}  // namespace

void DahiPuri::Sev_Hand_1() {
    openTopping(kDahiToppings[kDahiSev], 0);
}
void DahiPuri::Sev_Hand_2() {
    openTopping(kDahiToppings[kDahiSev], 1);
}
void DahiPuri::Sev_Hand_3() {
    openTopping(kDahiToppings[kDahiSev], 2);
}
void DahiPuri::Bhaji_Hand_1() {
    openTopping(kDahiToppings[kDahiCoriander], 0);
}
void DahiPuri::Bhaji_Hand_2() {
    openTopping(kDahiToppings[kDahiCoriander], 1);
}
void DahiPuri::Bhaji_Hand_3() {
    openTopping(kDahiToppings[kDahiCoriander], 2);
}

// touchCurd claims a tap during both curd steps even if it misses the spoon, so touchTopping sees
// a tap only outside them.
bool DahiPuri::touchDishStep() {
    return touchCurd() || touchTopping(kDahiToppings);
}

// Curd is served by taps alone, so only the toppings take part in drags.
bool DahiPuri::dragDishStep(eng::Vec2 point) {
    return dragTopping(point, kDahiToppings);
}

void DahiPuri::Bhaji_Tool_True() {
    sendToppingBowlAway(sevBowl, nullptr, kSevBowlAway, 1.5, 1);
    bringToppingBowl(bhajiBowl, bhajiBowlFront, bhajiInBowl, 1, kToppingBowlRest,
                     [this] { Bhaji_Hand_1(); });
}
