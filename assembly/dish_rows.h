#pragma once

#include "assembly/assembly_scene.h"
#include "kit/sprite_rows.h"

namespace assembly {

// The rows that more than one dish builds alike, each written once, for the dish `Scene`.
template <class Scene>
struct DishRows {
    using enum kit::At;
    using enum kit::Fit;
    using Row = kit::SpriteRow<Scene>;
    using S = Scene;

    // clang-format off
    // The masala portion carried from the mixing bowl, and the coriander carried from its bowl:
    // every dish.
    static constexpr Row kMasalaPortion = Row{&S::masalaPortion, "masalaPortion", "Pani_puri_Masala1.png", {304, 282},  Design, 1, Min,      11}.hide();
    static constexpr Row kBhajiPiece    = Row{&S::bhajiPiece,    "bhajiPiece",    "Puri_kothambari8.png",  {175, 282},  Design, 1, Min,      12}.hide();
    // The onion carried from its bowl: Sev Puri and Pani Puri.
    static constexpr Row kOnionPiece    = Row{&S::onionPiece,    "onionPiece",    "Puri_Onion2.png",       {175, 282},  Design, 1, Min,      12}.hide();
    // The serving spoon, leaning off screen left; the sev bowl, which has no front layer, with
    // its sev, and the sev carried from it: Sev Puri and Dahi Puri.
    static constexpr Row kServingSpoon  = Row{&S::spoon,         "spoon",         "Pani_Spoon.png",        {-600, 238}, Design, 1, Min,      12}.anchored({0, 0}).turned(-30);
    static constexpr Row kSevBowl       = Row{&S::sevBowl,       "sevBowl",       "Puri_sev2.png",         {-600, 230}, Design, 1, Min,      11};
    static constexpr Row kSevInBowl     = Row{&S::sevInBowl,     "sevInBowl",     "Puri_sev1.png",         {170, 5},    Raw,    1, Absolute, 0, &S::sevBowl}.anchored({0.5f, 0});
    static constexpr Row kSevPiece      = Row{&S::sevPiece,      "sevPiece",      "Puri_Sev3.png",         {175, 282},  Design, 1, Min,      12}.hide();

    // The puris broken open for their filling, waiting off screen right, first of all: Pani Puri
    // and Dahi Puri.
    static constexpr Row kOpenPuris[] = {
        {&S::puri1, "puri1", "Puri_dish_tudeli_puri.png", {1400, 266}, Design, 0.75f, Min, 3},
        {&S::puri2, "puri2", "Puri_dish_tudeli_puri.png", {1400, 304}, Design, 0.75f, Min, 3},
        {&S::puri3, "puri3", "Puri_dish_tudeli_puri.png", {1400, 244}, Design, 0.75f, Min, 3},
    };
    // clang-format on
};

}  // namespace assembly
