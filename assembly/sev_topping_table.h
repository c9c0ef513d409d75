/*
 * Describes the onion, tomato, sev and coriander courses as data: where a piece is taken from,
 * where it lands and what follows. Steps, receiving sprites and points run in parallel in the
 * order of play, puri1, puri3, puri2, so index 1 pairs kOnionMiddle with puriOnion3 at {575, 200}.
 * The three lists must be reordered together.
 */
#pragma once

#include "assembly/sev_puri.h"
#include "assembly/topping_course.h"

namespace assembly {

// Sev Puri sets every carried piece down on the puri's own point.
inline constexpr std::array<eng::Vec2, 3> kSevPuriPoints = {{{450, 290}, {575, 200}, {680, 320}}};

// The four courses with a carried piece, in the order of play.
inline constexpr ToppingCourse<SevPuri> kSevToppings[] = {
    {{SevStep::kOnionLeft, SevStep::kOnionMiddle, SevStep::kOnionRight},
     &SevPuri::onionBowl,
     &SevPuri::onionPiece,
     &SevPuri::onionInBowl,
     {&SevPuri::puriOnion1, &SevPuri::puriOnion3, &SevPuri::puriOnion2},
     kSevPuriPoints,
     &SevPuri::Tomato_True},
    {{SevStep::kTomatoLeft, SevStep::kTomatoMiddle, SevStep::kTomatoRight},
     &SevPuri::tomatoBowl,
     &SevPuri::tomatoPiece,
     &SevPuri::tomatoInBowl,
     {&SevPuri::puriTomato1, &SevPuri::puriTomato3, &SevPuri::puriTomato2},
     kSevPuriPoints,
     &SevPuri::Imli_Chatni_True},
    {{Step::kSevLeft, Step::kSevMiddle, Step::kSevRight},
     &SevPuri::sevBowl,
     &SevPuri::sevPiece,
     &SevPuri::sevInBowl,
     {&SevPuri::puriSev1, &SevPuri::puriSev3, &SevPuri::puriSev2},
     kSevPuriPoints,
     &SevPuri::Bhaji_Tool_True},
    {{Step::kCorianderLeft, Step::kCorianderMiddle, Step::kCorianderRight},
     &SevPuri::bhajiBowl,
     &SevPuri::bhajiPiece,
     &SevPuri::bhajiInBowl,
     {&SevPuri::puriBhaji1, &SevPuri::puriBhaji3, &SevPuri::puriBhaji2},
     kSevPuriPoints,
     &SevPuri::Bhaji_Tool_Hide},
};

// Indices into kSevToppings, counted from 0, so both must keep the same order: kSevSev is 2, the
// row that begins with kSevLeft.
enum SevTopping { kSevOnion, kSevTomato, kSevSev, kSevCoriander };

}  // namespace assembly
