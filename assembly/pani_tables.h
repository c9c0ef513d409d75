#pragma once

#include "assembly/pani_puri.h"
#include "assembly/plate_slide.h"
#include "assembly/topping_course.h"
#include "assembly/turn_counter.h"
#include "engine/geometry.h"

namespace assembly {

// One flavoured water: its bowl, its pictures and where its bowl and spoon go. Raw points are
// set as they are; the others are design points.
struct PaniFlavour {
    eng::Sprite* PaniPuri::*bowl;
    eng::Sprite* PaniPuri::*bowlFront;
    eng::Sprite* PaniPuri::*water;
    const char* spoonWater;  // the water the spoon carries
    const char* filledPuri;  // a puri filled with this water
    eng::Vec2 bowlStart;     // raw, before the bowl slides in
    eng::Vec2 bowlRest;
    eng::Vec2 away;        // where the bowl and the spoon leave to
    eng::Vec2 spoonEntry;  // raw
    eng::Vec2 spoonRest;
    eng::Vec2 hintStart;  // the spoon hint loops from here to the puri
};

// By paniFlavour 1, 2, 3.
inline constexpr PaniFlavour kPaniFlavours[] = {
    {&PaniPuri::paniBowl1,
     &PaniPuri::paniBowlFront1,
     &PaniPuri::paniInBowl1,
     "Pani_Spoon1.png",
     "Puri_dish_pani1_prui.png",
     {1400, 238},
     {960, 208},
     {1400, 238},
     {1400, 190},
     {930, 160},
     {970, 310}},
    {&PaniPuri::paniBowl2,
     &PaniPuri::paniBowlFront2,
     &PaniPuri::paniInBowl2,
     "Pani_Spoon2.png",
     "Puri_dish_pani2_prui.png",
     {-600, 400},
     {196, 400},
     {-600, 400},
     {-600, 350},
     {170, 350},
     {192, 390}},
    {&PaniPuri::paniBowl3,
     &PaniPuri::paniBowlFront3,
     &PaniPuri::paniInBowl3,
     "Pani_Spoon3.png",
     "Puri_dish_pani3_prui.png",
     {-600, 238},
     {196, 208},
     {-600, 238},
     {-600, 160},
     {170, 160},
     {192, 200}},
};

// One spoon round: the puri it fills and where the spoon goes. By fillPuriIndex (and
// hintPuriIndex) 1, 2, 3: left, middle, right.
struct PaniRound {
    int puri;  // the puri's number
    eng::Vec2 spoonHint;
    eng::Vec2 pourPoint;
};

inline constexpr PaniRound kPaniRounds[] = {
    {1, {440, 294}, {428, 300}},
    {3, {575, 232}, {566, 252}},
    {2, {683, 333}, {669, 341}},
};

// The chosen water after each dip, by dipIndex 1, 2, 3.
inline constexpr float kDipScales[] = {0.9f, 0.8f, 0.7f};

// The plate slides in again whenever the water phase (re)starts: from raw to design points.
inline constexpr PlateSlide<PaniPuri> kPaniPlateSlide[] = {
    {&PaniPuri::puriDish, {850, 250}, {580, 250}},
    {&PaniPuri::puri1, {720, 290}, {450, 290}},
    {&PaniPuri::puri2, {950, 320}, {680, 320}},
    {&PaniPuri::puri3, {845, 230}, {575, 230}},
};

// Onion, then coriander: each carried onto the puris left, middle, right.
inline constexpr ToppingCourse<PaniPuri> kPaniToppings[] = {
    {{PaniStep::kOnionLeft, PaniStep::kOnionMiddle, PaniStep::kOnionRight},
     &PaniPuri::onionBowl,
     &PaniPuri::onionPiece,
     &PaniPuri::onionInBowl,
     {&PaniPuri::puriOnion1, &PaniPuri::puriOnion3, &PaniPuri::puriOnion2},
     {{{445, 310}, {580, 250}, {680, 340}}},
     &PaniPuri::Bhaji_Tool_True},
    {{Step::kCorianderLeft, Step::kCorianderMiddle, Step::kCorianderRight},
     &PaniPuri::bhajiBowl,
     &PaniPuri::bhajiPiece,
     &PaniPuri::bhajiInBowl,
     {&PaniPuri::puriBhaji1, &PaniPuri::puriBhaji3, &PaniPuri::puriBhaji2},
     {{{450, 310}, {580, 250}, {680, 340}}},
     &PaniPuri::Bhaji_Tool_Hide},
};

enum PaniTopping { kPaniOnion, kPaniCoriander };

}  // namespace assembly
