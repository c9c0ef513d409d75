#pragma once

#include <cmath>
#include <cstdint>

namespace eng {

// Simulated time is counted in whole ticks so that chains of timed steps add up exactly.
// 600 ticks a second: every duration the game uses is a whole number of ticks, and one
// frame at 60 Hz is 10.
using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerSecond = 600;
inline constexpr Ticks kTicksPerFrame = 10;

inline Ticks secondsToTicks(double seconds) {
    return static_cast<Ticks>(std::llround(seconds * static_cast<double>(kTicksPerSecond)));
}

inline double ticksToSeconds(Ticks t) {
    return static_cast<double>(t) / static_cast<double>(kTicksPerSecond);
}

}  // namespace eng
