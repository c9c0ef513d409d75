#pragma once

#include <array>

#include "assembly/dahi_curd.h"
#include "assembly/plate_slide.h"
#include "assembly/topping_course.h"

namespace assembly {

inline constexpr PlateSlide<DahiPuri> kDahiPlateSlides[] = {
    {&DahiPuri::puriDish, {850, 250}, {580, 250}},
    {&DahiPuri::puri1, {720, 290}, {450, 290}},
    {&DahiPuri::puri2, {950, 320}, {680, 320}},
    {&DahiPuri::puri3, {845, 230}, {575, 230}},
};

// Bowl's curd after the dip, hint target, pour point, curd layer; for dahiPuriIndex 1, 2, 3.
inline constexpr CurdRound kCurdRounds[] = {
    {0.9f, {450, 315}, {440, 325}, &DahiPuri::puriDahi1},
    {0.8f, {580, 252}, {560, 256}, &DahiPuri::puriDahi3},
    {0.7f, {680, 345}, {679, 353}, &DahiPuri::puriDahi2},
};

// The curd on a puri grows to this absolute scale, whatever the window.
inline constexpr float kCurdLayerScale = 0.7f;

// Dahi Puri sets every carried piece down on the puri's own point.
inline constexpr std::array<eng::Vec2, 3> kDahiPuriPoints = {{{450, 290}, {575, 230}, {680, 320}}};

// The two courses with a carried piece, in the order of play.
inline constexpr ToppingCourse<DahiPuri> kDahiToppings[] = {
    {{Step::kSevLeft, Step::kSevMiddle, Step::kSevRight},
     &DahiPuri::sevBowl,
     &DahiPuri::sevPiece,
     &DahiPuri::sevInBowl,
     {&DahiPuri::puriSev1, &DahiPuri::puriSev3, &DahiPuri::puriSev2},
     kDahiPuriPoints,
     &DahiPuri::Bhaji_Tool_True},
    {{Step::kCorianderLeft, Step::kCorianderMiddle, Step::kCorianderRight},
     &DahiPuri::bhajiBowl,
     &DahiPuri::bhajiPiece,
     &DahiPuri::bhajiInBowl,
     {&DahiPuri::puriBhaji1, &DahiPuri::puriBhaji3, &DahiPuri::puriBhaji2},
     kDahiPuriPoints,
     &DahiPuri::Bhaji_Tool_Hide},
};

enum DahiTopping { kDahiSev, kDahiCoriander };

}  // namespace assembly
