#pragma once

// Expected moments written as exact ticks of the headless clock: `drop + 0.5_s`,
// `tap + 2_frames`. A number of seconds that is not a whole number of ticks does not compile.

#include "engine/ticks.h"

namespace harness::literals {

consteval eng::Ticks operator""_s(long double seconds) {
    const long double ticks = seconds * eng::kTicksPerSecond;
    const auto whole = static_cast<eng::Ticks>(ticks < 0 ? ticks - 0.5L : ticks + 0.5L);
    const long double off = ticks - static_cast<long double>(whole);
    if (off > 1e-6L || off < -1e-6L) throw "not a whole number of ticks";
    return whole;
}

consteval eng::Ticks operator""_s(unsigned long long seconds) {
    return static_cast<eng::Ticks>(seconds) * eng::kTicksPerSecond;
}

consteval eng::Ticks operator""_frames(unsigned long long frames) {
    return static_cast<eng::Ticks>(frames) * eng::kTicksPerFrame;
}

}  // namespace harness::literals
