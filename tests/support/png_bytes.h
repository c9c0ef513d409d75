#pragma once

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Real PNG files as bytes, and copies of them damaged the way the tests need.
namespace png_bytes {

using Bytes = std::vector<std::uint8_t>;

inline Bytes read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void putBigEndian(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// The same file claiming to be `width` x `height`, its header's CRC made good again so that a
// decoder believes it.
inline Bytes withSize(Bytes png, std::uint32_t width, std::uint32_t height) {
    constexpr std::size_t kHeaderType = 12, kHeaderData = 16, kHeaderCrc = 29;
    putBigEndian(png, kHeaderData, width);
    putBigEndian(png, kHeaderData + 4, height);
    const uLong crc = crc32(0, png.data() + kHeaderType, 4 + 13);
    putBigEndian(png, kHeaderCrc, static_cast<std::uint32_t>(crc));
    return png;
}

inline Bytes prefix(const Bytes& bytes, std::size_t length) {
    return Bytes(bytes.begin(), bytes.begin() + static_cast<long>(length));
}

inline void write(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

}  // namespace png_bytes
