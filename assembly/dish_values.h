#pragma once

#include <cstddef>
#include <iterator>

#include "engine/geometry.h"

namespace assembly {

// Where the three assembly scenes differ in the shared course and its build.
struct DishValues {
    eng::Vec2 middlePuriArrival;  // where puri3 slides to after the next button
    eng::Vec2 masalaSetDown[3];   // per masala drop, in the order of the drops
    eng::Vec2 masalaHome[3];
    bool tomatoResetPutsPiecesAway;
    const eng::Vec2* biteSpots;
    std::size_t biteSpotCount;
};

inline constexpr eng::Vec2 kSevPuriBiteSpots[] = {
    {388, 282}, {430, 343}, {514, 318}, {474, 250}, {695, 397}, {595, 329}, {769, 306},
    {683, 278}, {580, 235}, {690, 337}, {690, 337}, {637, 375}, {765, 367}, {500, 176},
    {556, 132}, {619, 142}, {661, 198}, {569, 186}, {458, 296}, {528, 252},
};

inline constexpr eng::Vec2 kPaniPuriBiteSpots[] = {
    {402, 304}, {476, 318}, {649, 343}, {725, 337}, {466, 248},
    {538, 250}, {671, 274}, {550, 200}, {617, 266},
};

inline constexpr eng::Vec2 kDahiPuriBiteSpots[] = {
    {498, 202}, {526, 182}, {613, 176}, {679, 201}, {625, 250},
    {599, 200}, {683, 250}, {588, 223}, {588, 223},
};

inline constexpr DishValues kSevPuriValues{
    .middlePuriArrival = {845, 200},
    .masalaSetDown = {{720, 290}, {845, 200}, {950, 320}},
    .masalaHome = {{175, 282}, {175, 282}, {304, 282}},
    .tomatoResetPutsPiecesAway = false,
    .biteSpots = kSevPuriBiteSpots,
    .biteSpotCount = std::size(kSevPuriBiteSpots),
};

// Pani Puri and Dahi Puri share the masala values.
inline constexpr DishValues kPaniPuriValues{
    .middlePuriArrival = {845, 230},
    .masalaSetDown = {{723, 320}, {849, 260}, {950, 350}},
    .masalaHome = {{304, 282}, {304, 282}, {304, 282}},
    .tomatoResetPutsPiecesAway = true,
    .biteSpots = kPaniPuriBiteSpots,
    .biteSpotCount = std::size(kPaniPuriBiteSpots),
};

inline constexpr DishValues kDahiPuriValues{
    .middlePuriArrival = {845, 230},
    .masalaSetDown = {{723, 320}, {849, 260}, {950, 350}},
    .masalaHome = {{304, 282}, {304, 282}, {304, 282}},
    .tomatoResetPutsPiecesAway = true,
    .biteSpots = kDahiPuriBiteSpots,
    .biteSpotCount = std::size(kDahiPuriBiteSpots),
};

// The picture a puri takes when the masala lands on it, in the dishes without masala sprites.
inline constexpr const char* kMasalaPuriImage = "Puri_dish_Masala_puri.png";

}  // namespace assembly
