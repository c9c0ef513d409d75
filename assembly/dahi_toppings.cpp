#include "assembly/dahi_puri.h"
#include "assembly/dahi_tables.h"

using namespace assembly;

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

bool DahiPuri::touchDishStep() {
    return touchCurd() || touchTopping(kDahiToppings);
}

bool DahiPuri::dragDishStep(eng::Vec2 point) {
    return dragTopping(point, kDahiToppings);
}

void DahiPuri::Bhaji_Tool_True() {
    sendToppingBowlAway(sevBowl, nullptr, kSevBowlAway, 1.5, 1);
    bringToppingBowl(bhajiBowl, bhajiBowlFront, bhajiInBowl, 1, kToppingBowlRest,
                     [this] { Bhaji_Hand_1(); });
}
