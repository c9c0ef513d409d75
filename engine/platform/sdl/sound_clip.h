#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// Decoded sound as its file holds it: 16-bit samples at the file's own rate, mono or stereo
// (interleaved). The mixer resamples and spreads it as it plays.
struct SoundClip {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;

    std::size_t frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    std::size_t bytes() const { return samples.size() * sizeof(std::int16_t); }
};

}  // namespace eng
