#pragma once

namespace assembly {

// PaniPuri's own steps, between the masala and the coriander (the shared steps are
// assembly::Step): a water chosen from three bowls and spooned into each puri, then the onion.
struct PaniStep {
    // clang-format off
    enum : int {
        kFlavourPopUp  = 12,  // the bowls come and the pop-up asks for a flavour
        kChooseFlavour = 13,  // tap one of the three water bowls
        kDipSpoon      = 14,  // tap spoon: it dips into the chosen water
        kPourWater     = 15,  // tap spoon: it fills the next puri
        kOnionLeft     = 16,  // take onion from onionBowl onto puri1
        kOnionMiddle   = 17,  // the onion onto puri3
        kOnionRight    = 18,  // the onion onto puri2
    };
    // clang-format on
};

}  // namespace assembly
