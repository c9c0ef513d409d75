/*
 * Defines a colour of four 8-bit channels, opaque white by default and compared channel by
 * channel.
 */
#pragma once

#include <cstdint>

namespace eng {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    friend bool operator==(Color x, Color y) = default;
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace eng
