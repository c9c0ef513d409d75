#pragma once

#include <zlib.h>

#include <algorithm>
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

// Data in zlib's format that inflates to `count` zero bytes (a picture's rows, each filtered
// with none, all of them transparent black), a thousand times smaller: a megabyte of it stands
// for a gigabyte. Deflated a piece at a time with a full flush, every piece after the first packs
// to the same bytes, so the whole is made by copying them; its checksum is worked out apart.
inline Bytes deflatedZeros(std::size_t count) {
    constexpr std::size_t kPiece = std::size_t{1} << 16;
    const Bytes zeros(kPiece, 0);
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    const auto pack = [&](std::size_t size, int flush) {
        std::uint8_t room[1 << 17];
        stream.next_in = const_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(size);
        stream.next_out = room;
        stream.avail_out = sizeof room;
        deflate(&stream, flush);
        return Bytes(room, room + (sizeof room - stream.avail_out));
    };
    const std::size_t pieces = count / kPiece, rest = count % kPiece;
    Bytes out = pack(pieces > 0 ? kPiece : 0, Z_FULL_FLUSH);  // with zlib's header
    const Bytes repeated = pieces > 1 ? pack(kPiece, Z_FULL_FLUSH) : Bytes();
    for (std::size_t i = 1; i < pieces; ++i)
        out.insert(out.end(), repeated.begin(), repeated.end());
    const Bytes last = pack(rest, Z_FINISH);
    deflateEnd(&stream);
    out.insert(out.end(), last.begin(), last.end() - 4);
    // Adler-32 of zeros: the sum of bytes stays 1, the sum of sums grows by one a byte.
    out.resize(out.size() + 4);
    putBigEndian(out, out.size() - 4, static_cast<std::uint32_t>((count % 65521) << 16 | 1));
    return out;
}

// The same file with its picture data (every IDAT chunk) replaced by one IDAT chunk of `data`.
inline Bytes withData(const Bytes& png, const Bytes& data) {
    constexpr std::size_t kSignature = 8;
    Bytes out(png.begin(), png.begin() + kSignature);
    bool placed = false;
    for (std::size_t at = kSignature; at + 12 <= png.size();) {
        const std::uint32_t length = (std::uint32_t{png[at]} << 24) |
                                     (std::uint32_t{png[at + 1]} << 16) |
                                     (std::uint32_t{png[at + 2]} << 8) | png[at + 3];
        const std::size_t next = at + 12 + length;
        const bool idat = std::equal(png.begin() + at + 4, png.begin() + at + 8, "IDAT");
        if (!idat) {
            out.insert(out.end(), png.begin() + at, png.begin() + next);
        } else if (!placed) {
            placed = true;
            const std::size_t start = out.size();
            out.resize(start + 12 + data.size());
            putBigEndian(out, start, static_cast<std::uint32_t>(data.size()));
            std::copy(png.begin() + at + 4, png.begin() + at + 8, out.begin() + start + 4);
            std::copy(data.begin(), data.end(), out.begin() + start + 8);
            const uLong crc = crc32(0, out.data() + start + 4, static_cast<uInt>(4 + data.size()));
            putBigEndian(out, start + 8 + data.size(), static_cast<std::uint32_t>(crc));
        }
        at = next;
    }
    return out;
}

inline Bytes prefix(const Bytes& bytes, std::size_t length) {
    return Bytes(bytes.begin(), bytes.begin() + static_cast<long>(length));
}

inline void write(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}

}  // namespace png_bytes
