#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/sdl/sound_clip.h"

namespace eng {

// Whether the bytes begin as a RIFF WAVE file does.
bool looksLikeWav(const std::uint8_t* bytes, std::size_t size);

// The samples of a PCM WAVE file (8 or 16 bits, mono or stereo). A data chunk cut short by
// the file's end gives the whole frames it holds. Nothing, with a one-line reason in `why`,
// for any other layout or a damaged header.
std::optional<SoundClip> readWav(const std::uint8_t* bytes, std::size_t size,
                                 std::string* why = nullptr);

}  // namespace eng
