#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/texture.h"

struct SDL_Surface;

namespace eng {

// Picture files into RGBA8: PNG through the decoder of png_decoder.h, any other format
// SDL_image reads through SDL_image. An empty image when the file is missing or the bytes are
// not a picture. Safe to call from several threads at once.
Image decodeImageFile(const std::string& path);
Image decodeImageBytes(const std::vector<std::uint8_t>& bytes);

// An SDL surface's pixels as RGBA8; empty when it cannot be converted.
Image imageFromSurface(SDL_Surface* surface);

}  // namespace eng
