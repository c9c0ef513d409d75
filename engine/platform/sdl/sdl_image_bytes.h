#pragma once

#include <cstdint>
#include <vector>

#include "engine/texture.h"

namespace eng {

// Decodes a picture file held in memory (PNG and the other formats SDL_image reads) into
// RGBA8; an empty image when the bytes are not a picture.
Image decodeImageBytes(const std::vector<std::uint8_t>& bytes);

}  // namespace eng
