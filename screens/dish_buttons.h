#pragma once

#include "engine/geometry.h"
#include "kit/dish.h"

namespace screens {

// The three dish buttons of the dish choice, in the order they are tested. Each slides in
// from its own edge to its home and then breathes at its own pace.
struct DishButtonRow {
    kit::Dish dish;  // the value Level_Index takes
    const char* name;
    const char* picture;
    eng::Vec2 start;  // design position at build, off screen
    eng::Vec2 home;   // design position once slid in
    double breathe;   // seconds for each half of the breath
};

inline constexpr DishButtonRow kDishButtons[3] = {
    {kit::kPaniPuri, "dishButton1", "Level_1.png", {-212, 260}, {196, 260}, 2.0},
    {kit::kDahiPuri, "dishButton2", "Level_2.png", {554, -260}, {554, 260}, 1.7},
    {kit::kSevPuri, "dishButton3", "Level_3.png", {1400, 260}, {923, 260}, 1.4},
};

}  // namespace screens
