#pragma once

namespace assembly {

// SevPuri's own steps, between the masala and the sev (the shared steps are assembly::Step).
// The toppings are taken from their bowl onto puri1, puri3, puri2; each chutney is a tap on the
// spoon to dip it and a tap to serve the next puri, three times over.
struct SevStep {
    // clang-format off
    enum : int {
        kOnionLeft     = 12,  // take onion from onionBowl onto puri1
        kOnionMiddle   = 13,  // the onion onto puri3
        kOnionRight    = 14,  // the onion onto puri2
        kTomatoLeft    = 15,  // take tomato from tomatoBowl onto puri1
        kTomatoMiddle  = 16,  // the tomato onto puri3
        kTomatoRight   = 17,  // the tomato onto puri2
        kTamarindDip   = 18,  // tap spoon: it dips into the tamarind chutney
        kTamarindServe = 19,  // tap spoon: it serves the next puri
        kGarlicDip     = 20,  // tap spoon: it dips into the garlic chutney
        kGarlicServe   = 21,  // tap spoon: it serves the next puri
        kGreenDip      = 23,  // tap spoon: it dips into the green chutney
        kGreenServe    = 24,  // tap spoon: it serves the next puri
    };
    // clang-format on
};

}  // namespace assembly
