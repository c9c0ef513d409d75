#pragma once

#include "kit/frame_steps.h"

namespace assembly {

// The steps of the assembly scenes that more than one dish has. stepIndex says what a
// touch-began may pick up, dragMode which drag a touch-moved drives; a drag has the number of
// the step that arms it. The three puris are always served left, middle, right: puri1, puri3,
// puri2. Each dish's own steps, between the masala and the sev, are in its own table.
struct Step {
    // clang-format off
    enum : int {
        kNone            = kit::FrameStep::kNone,       // a finishing animation runs
        // The filling course, in every dish.
        kPourPotato      = 1,    // drag alooBowl onto the mixing bowl
        kPourChickpea    = 2,    // drag chanaBowl onto the mixing bowl
        kPourOnion       = 3,    // drag onionBowl onto the mixing bowl
        kTomatoScoop1    = 4,    // drag pourSpoon onto the mixing bowl: the first scoop
        kTomatoScoop2    = 115,  // drag pourSpoon onto the mixing bowl: the second scoop
        kSalt            = 5,    // drag saltShaker onto the mixing bowl
        kPourCoriander   = 6,    // drag bhajiBowl onto the mixing bowl
        kMix             = 7,    // drag mixTool onto the mixing bowl: eight seconds of mixing
        kToPlate         = kit::FrameStep::kShowNext,  // tap nextButton: the dish and puris come
        kMasalaLeft      = 9,    // take masala from mixBowl onto puri1
        kMasalaMiddle    = 10,   // the masala onto puri3
        kMasalaRight     = 11,   // the masala onto puri2
        // The sev, in Sev Puri and Dahi Puri.
        kSevLeft         = 25,   // take sev from sevBowl onto puri1
        kSevMiddle       = 26,   // the sev onto puri3
        kSevRight        = 27,   // the sev onto puri2
        // The coriander, in every dish.
        kCorianderLeft   = 28,   // take coriander from bhajiBowl onto puri1
        kCorianderMiddle = 29,   // the coriander onto puri3
        kCorianderRight  = 30,   // the coriander onto puri2
        // Eating, in every dish.
        kBite            = kit::FrameStep::kTapToEat,  // tap a puri: one bite out of the plate
        kAllBitten       = 40,   // tap eatAgainButton: bite eating begins again
        kEatByTap        = 50,   // tap a puri: it and its toppings shrink away
        kEatAgain        = 51,   // tap eatAgainButton: the plate is served again
    };
    // clang-format on
};

}  // namespace assembly
