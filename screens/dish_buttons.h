#pragma once

#include "engine/geometry.h"
#include "kit/dish.h"
#include "screens/level_screen.h"

namespace screens {

// The three dish buttons of the dish choice, in the order they are tested. Each slides in from
// its own edge, where the screen builds it, to its home and then breathes at its own pace.
struct DishButtonRow {
    kit::Dish dish;  // the value Level_Index takes
    eng::Sprite* LevelScreen::*button;
    eng::Vec2 home;             // design position once slid in
    double breathe;             // seconds for each half of the breath
    void (LevelScreen::*go)();  // the end of its press: on to the kitchen
};

// clang-format off
inline constexpr DishButtonRow kDishButtons[3] = {
    {kit::kPaniPuri, &LevelScreen::dishButton1, {196, 260}, 2.0, &LevelScreen::Go_Level_1},
    {kit::kDahiPuri, &LevelScreen::dishButton2, {554, 260}, 1.7, &LevelScreen::Go_Level_2},
    {kit::kSevPuri,  &LevelScreen::dishButton3, {923, 260}, 1.4, &LevelScreen::Go_Level_3},
};
// clang-format on

}  // namespace screens
