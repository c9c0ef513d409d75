#pragma once

#include <cstddef>
#include <cstdint>

namespace eng {

// Whether MPEG audio held in memory has a first frame that decodes, by libmpg123 (the decoder
// SDL_mixer plays MP3 with on the desktop). Needs no audio device.
bool mp3FirstFrameDecodes(const std::uint8_t* bytes, std::size_t size);

}  // namespace eng
