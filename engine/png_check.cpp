/*
 * Walks the chunk list of a PNG held in memory and reports its size and opacity without decoding
 * any pixels. checkPng matches the signature, then moves one offset from chunk to chunk until
 * IEND, leaving through refuse at the first rule broken. Checksums are stepped over, not verified.
 */
#include "engine/png_check.h"

#include <cstring>

namespace eng {
namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
// A chunk is its length and type, its data, then a CRC.
constexpr std::size_t kChunkHead = 8;
// 12 bytes on top of the data, so an empty chunk still moves the walk on.
constexpr std::size_t kChunkFrame = kChunkHead + 4;
constexpr std::uint32_t kLongestChunk = 0x7fffffffu;
constexpr std::uint32_t kHeaderLength = 13;
// The colour types without an alpha channel: grey, RGB and a palette.
constexpr std::uint8_t kGrey = 0, kRgb = 2, kPalette = 3;

std::uint32_t bigEndian(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

PngCheck refuse(std::string why) {
    PngCheck out;
    out.why = std::move(why);
    return out;
}

}  // namespace

PngCheck checkPng(const std::uint8_t* bytes, std::size_t size) {
    if (size < sizeof kSignature || std::memcmp(bytes, kSignature, sizeof kSignature) != 0) {
        return refuse("not a PNG file");
    }
    PngCheck out;
    bool transparentColour = false;
    for (std::size_t at = sizeof kSignature;;) {
        // The offset never passes the size, since the check below leaves room for data and CRC;
        // the unsigned subtraction cannot wrap.
        if (size - at < kChunkHead) return refuse("ends before its last chunk");
        const std::uint32_t length = bigEndian(bytes + at);
        const std::uint8_t* type = bytes + at + 4;
        if (length > kLongestChunk) return refuse("a chunk longer than PNG allows");
        if (size - at - kChunkHead < std::size_t{length} + 4) {
            return refuse("a chunk runs past the end of the file");
        }
        const bool first = at == sizeof kSignature;
        const bool header = std::memcmp(type, "IHDR", 4) == 0;
        // Catches both a missing IHDR at the start and a second one later.
        if (first != header) return refuse("IHDR is not the first chunk");
        if (header) {
            if (length != kHeaderLength) return refuse("an IHDR of the wrong length");
            const std::uint32_t w = bigEndian(bytes + at + 8);
            const std::uint32_t h = bigEndian(bytes + at + 12);
            if (w == 0 || h == 0) return refuse("a picture of no pixels");
            // Both limits are needed: 8192 x 4096 is exactly the 33554432 pixels allowed, while
            // 8192 x 8192 passes the side check alone.
            if (w > kLargestPictureSide || h > kLargestPictureSide ||
                std::int64_t{w} * std::int64_t{h} > kMostPicturePixels) {
                return refuse("a picture of " + std::to_string(w) + " x " + std::to_string(h) +
                              " pixels, more than the engine takes");
            }
            out.width = static_cast<int>(w);
            out.height = static_cast<int>(h);
            // Width and height take 8 bytes of the data and the bit depth one, so the colour type
            // is at offset 9.
            const std::uint8_t colourType = bytes[at + kChunkHead + 9];
            out.opaque = colourType == kGrey || colourType == kRgb || colourType == kPalette;
        }
        if (std::memcmp(type, "tRNS", 4) == 0) transparentColour = true;
        if (std::memcmp(type, "IEND", 4) == 0) break;
        at += kChunkFrame + length;
    }
    out.ok = true;
    // Settled after the walk because tRNS comes later than IHDR.
    out.opaque = out.opaque && !transparentColour;
    return out;
}

}  // namespace eng
