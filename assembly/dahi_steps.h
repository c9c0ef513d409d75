#pragma once

namespace assembly {

// DahiPuri's own steps, between the masala and the sev (the shared steps are assembly::Step):
// a spoonful of curd for each puri, by two taps on the spoon.
struct DahiStep {
    // clang-format off
    enum : int {
        kCurdDip  = 12,  // tap spoon: it dips into the curd
        kCurdPour = 13,  // tap spoon: it tips the curd onto the next puri
    };
    // clang-format on
};

}  // namespace assembly
