#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/texture.h"

struct SDL_Surface;

namespace eng {

// PNG files into RGBA8 through the decoder of png_decoder.h. An empty image when the file is
// missing or the bytes are not a PNG the engine takes (engine/png_check.h): damaged, cut short
// or too large. Safe to call from several threads at once.
Image decodeImageFile(const std::string& path);
// The size decodeImageFile would give, from the file's checked chunks alone (a picture whose
// compressed rows are damaged still has one; zero when the file is refused), and whether its
// header rules out transparent pixels.
PictureFacts pictureFileFacts(const std::string& path);
Image decodeImageBytes(const std::uint8_t* bytes, std::size_t size);
inline Image decodeImageBytes(const std::vector<std::uint8_t>& bytes) {
    return decodeImageBytes(bytes.data(), bytes.size());
}

// An SDL surface's pixels as RGBA8; empty when it cannot be converted.
Image imageFromSurface(SDL_Surface* surface);

}  // namespace eng
