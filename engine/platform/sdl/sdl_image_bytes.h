#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/texture.h"

namespace eng {

// Decodes a PNG file held in memory into RGBA8; an empty image when the bytes are not a PNG
// the engine takes (engine/png_check.h): damaged, cut short or too large.
Image decodeImageBytes(const std::uint8_t* bytes, std::size_t size);
inline Image decodeImageBytes(const std::vector<std::uint8_t>& bytes) {
    return decodeImageBytes(bytes.data(), bytes.size());
}

}  // namespace eng
