#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace eng {

// The largest picture the engine takes: a side of 8192 pixels and 32 megapixels in all
// (128 MB once decoded), well above any art the game is drawn for.
inline constexpr int kLargestPictureSide = 8192;
inline constexpr std::int64_t kMostPicturePixels = std::int64_t{32} << 20;
// A picture file is never read past this size.
inline constexpr std::size_t kLargestPictureFile = std::size_t{128} << 20;

// What the chunk list of a PNG file says, checked before a decoder sees the bytes: the
// signature, an IHDR first with a size the engine takes, and every chunk up to IEND lying
// wholly inside the bytes. It reads only the chunk list and allocates nothing, so a file cut
// short, damaged or larger than the engine takes is refused, with a reason the asset check
// can report, before a decoder allocates its pixels; and a picture that is only measured gets
// its size here without being decoded.
struct PngCheck {
    bool ok = false;
    int width = 0;
    int height = 0;
    // No pixel can be transparent: a colour type without alpha and no transparent colour
    // listed (tRNS).
    bool opaque = false;
    std::string why;  // one line when not ok
};
PngCheck checkPng(const std::uint8_t* bytes, std::size_t size);

}  // namespace eng
