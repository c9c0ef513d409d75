// A picture file of any bytes through the checks and the decoder the game draws with.
#include <zlib.h>

#include <cstddef>
#include <cstdint>

#include "engine/platform/sdl/sdl_image_bytes.h"

namespace {

constexpr std::size_t kSignature = 8;
// A chunk's length and type, then its data, then the CRC of its type and data.
constexpr std::size_t kChunkHead = 8;
constexpr std::size_t kCrc = 4;

std::uint32_t bigEndian(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// Every chunk that lies wholly inside the bytes gets the CRC of what it now holds, so that a
// mutation inside a chunk reaches the decoder instead of stopping at the checksum.
void mendChunkCrcs(std::uint8_t* data, std::size_t size) {
    for (std::size_t at = kSignature; at < size && size - at >= kChunkHead + kCrc;) {
        const std::uint32_t length = bigEndian(data + at);
        if (length > size - at - kChunkHead - kCrc) return;
        const uLong crc = crc32(0, data + at + 4, static_cast<uInt>(4 + length));
        std::uint8_t* out = data + at + kChunkHead + length;
        for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        at += kChunkHead + length + kCrc;
    }
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// libFuzzer's own mutations, then the CRCs mended, but for one mutation in eight, which keeps
// the checksum's own path under test.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    if (seed % 8 != 0 && size > kSignature) mendChunkCrcs(data, size);
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::decodeImageBytes(data, size);
    return 0;
}
