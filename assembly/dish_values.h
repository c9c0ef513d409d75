#pragma once

#include <cstddef>
#include <iterator>

#include "engine/geometry.h"

namespace assembly {

// A bite spot: the puri it lies on, by number, and where it lies on the plate as served in the
// design's window.
struct BiteSpot {
    int puri;
    eng::Vec2 at;
};

// Where each dish serves puri1, puri2 and puri3 (design points): the plate slides them there.
inline constexpr eng::Vec2 kSevPuriServed[3] = {{450, 290}, {680, 320}, {575, 200}};
inline constexpr eng::Vec2 kOpenPuriServed[3] = {{450, 290}, {680, 320}, {575, 230}};

// Where the three assembly scenes differ in the shared course and its build.
struct DishValues {
    eng::Vec2 middlePuriArrival;  // where puri3 slides to after the next button
    eng::Vec2 masalaSetDown[3];   // per masala drop, in the order of the drops
    eng::Vec2 masalaHome[3];
    bool tomatoResetPutsPiecesAway;
    const eng::Vec2* puriServed;  // puri1, puri2, puri3
    const BiteSpot* biteSpots;
    std::size_t biteSpotCount;
};

// clang-format off
inline constexpr BiteSpot kSevPuriBiteSpots[] = {
    {1, {388, 282}}, {1, {430, 343}}, {1, {514, 318}}, {1, {474, 250}}, {2, {695, 397}},
    {2, {595, 329}}, {2, {769, 306}}, {2, {683, 278}}, {3, {580, 235}}, {2, {690, 337}},
    {2, {690, 337}}, {2, {637, 375}}, {2, {765, 367}}, {3, {500, 176}}, {3, {556, 132}},
    {3, {619, 142}}, {3, {661, 198}}, {3, {569, 186}}, {1, {458, 296}}, {3, {528, 252}},
};

inline constexpr BiteSpot kPaniPuriBiteSpots[] = {
    {1, {402, 304}}, {1, {476, 318}}, {2, {649, 343}}, {2, {725, 337}}, {1, {466, 248}},
    {3, {538, 250}}, {2, {671, 274}}, {3, {550, 200}}, {3, {617, 266}},
};

inline constexpr BiteSpot kDahiPuriBiteSpots[] = {
    {3, {498, 202}}, {3, {526, 182}}, {3, {613, 176}}, {3, {679, 201}}, {3, {625, 250}},
    {3, {599, 200}}, {2, {683, 250}}, {3, {588, 223}}, {3, {588, 223}},
};
// clang-format on

inline constexpr DishValues kSevPuriValues{
    .middlePuriArrival = {845, 200},
    .masalaSetDown = {{720, 290}, {845, 200}, {950, 320}},
    .masalaHome = {{175, 282}, {175, 282}, {304, 282}},
    .tomatoResetPutsPiecesAway = false,
    .puriServed = kSevPuriServed,
    .biteSpots = kSevPuriBiteSpots,
    .biteSpotCount = std::size(kSevPuriBiteSpots),
};

// Pani Puri and Dahi Puri share the masala values.
inline constexpr DishValues kPaniPuriValues{
    .middlePuriArrival = {845, 230},
    .masalaSetDown = {{723, 320}, {849, 260}, {950, 350}},
    .masalaHome = {{304, 282}, {304, 282}, {304, 282}},
    .tomatoResetPutsPiecesAway = true,
    .puriServed = kOpenPuriServed,
    .biteSpots = kPaniPuriBiteSpots,
    .biteSpotCount = std::size(kPaniPuriBiteSpots),
};

inline constexpr DishValues kDahiPuriValues{
    .middlePuriArrival = {845, 230},
    .masalaSetDown = {{723, 320}, {849, 260}, {950, 350}},
    .masalaHome = {{304, 282}, {304, 282}, {304, 282}},
    .tomatoResetPutsPiecesAway = true,
    .puriServed = kOpenPuriServed,
    .biteSpots = kDahiPuriBiteSpots,
    .biteSpotCount = std::size(kDahiPuriBiteSpots),
};

// The picture a puri takes when the masala lands on it, in the dishes without masala sprites.
inline constexpr const char* kMasalaPuriImage = "Puri_dish_Masala_puri.png";

}  // namespace assembly
