#pragma once

#include <cstdint>
#include <random>

namespace eng {

// Uniform 32-bit numbers from a seed, so a seeded run repeats exactly.
class Random {
  public:
    explicit Random(std::uint32_t seed = 1) : gen_(seed) {}
    void seed(std::uint32_t s) { gen_.seed(s); }
    std::uint32_t next() { return static_cast<std::uint32_t>(gen_()); }
    // A float in [0, 1).
    float unit() { return static_cast<float>(next() >> 8) / 16777216.0f; }
    // A float in [-1, 1).
    float signedUnit() { return unit() * 2.0f - 1.0f; }

  private:
    std::mt19937 gen_;
};

}  // namespace eng
