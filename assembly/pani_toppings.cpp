#include "assembly/pani_tables.h"

using namespace assembly;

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

void PaniPuri::Bhaji_Tool_True() {
    sendToppingBowlAway(onionBowl, onionBowlFront, kToppingBowlAway, 1.5);
    bringToppingBowl(bhajiBowl, bhajiBowlFront, bhajiInBowl, 1, kToppingBowlRest,
                     [this] { Bhaji_Hand_1(); });
}

bool PaniPuri::touchDishStep() {
    return touchWaterStep() || touchTopping(kPaniToppings);
}

bool PaniPuri::dragDishStep(eng::Vec2 point) {
    return dragTopping(point, kPaniToppings);
}
