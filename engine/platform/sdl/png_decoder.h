#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/png_check.h"
#include "engine/texture.h"

namespace eng {

// PNG files straight into the picture's own RGBA8 buffer with libpng: no intermediate surface,
// no conversion pass, no clearing of bytes about to be written. Every colour type and bit
// depth comes out as 8-bit RGBA, as SDL_image and a conversion to RGBA would give it (16-bit
// channels keep their high byte, no gamma is applied).
//
// Safe to call from several threads at once.

// True when the bytes start with the PNG signature.
bool isPng(const std::uint8_t* data, std::size_t size);

// An empty image when the bytes are not a whole PNG picture: damaged, cut short, wider or
// taller than kLargestPictureSide, or with compressed rows that inflate to more than the header's
// size needs (inflating stops at the first byte too many).
Image decodePng(const std::uint8_t* data, std::size_t size);

}  // namespace eng
