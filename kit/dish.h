#pragma once

#include <cstdint>

namespace kit {

// The dish the child chose on the dish screen, by the number Level_Index holds for it.
enum Dish : std::int32_t {
    kPaniPuri = 1,
    kDahiPuri = 2,
    kSevPuri = 3,
};

}  // namespace kit
