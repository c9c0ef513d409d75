/*
 * Turns inline base64 text into an image: the text becomes bytes, bytes that start like gzip or
 * zlib data are inflated, and media decodes the result. Bad text or a broken packed stream ends
 * the work early with an empty image. Both helpers return nothing on failure, never partial data.
 */
#include "engine/embedded_picture.h"

#include <zlib.h>

#include "engine/interfaces/media.h"

namespace eng {

namespace {

// Takes the standard alphabet and the URL-safe one, which differ only in the digits for 62 and 63.
int base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+' || c == '-') return 62;
    if (c == '/' || c == '_') return 63;
    return -1;
}

// A picture inline in a small particle file never needs more than this once unpacked.
constexpr std::size_t kMaxPictureBytes = 64u << 20;

}  // namespace

std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() * 3 / 4);
    std::uint32_t bits = 0;
    int count = 0;
    bool padded = false;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        // Once padding is seen, only white space or more padding may follow; the number of signs
        // is not checked.
        if (c == '=') {
            padded = true;
            continue;
        }
        int d = base64Digit(c);
        if (d < 0 || padded) return std::nullopt;
        // Four digits of 6 bits make three bytes: "TWFu" gives 19, 22, 5, 46, together 0x4D616E,
        // pushed as 4D, 61, 6E.
        bits = (bits << 6) | static_cast<std::uint32_t>(d);
        if (++count == 4) {
            out.push_back(static_cast<std::uint8_t>(bits >> 16));
            out.push_back(static_cast<std::uint8_t>(bits >> 8));
            out.push_back(static_cast<std::uint8_t>(bits));
            bits = 0;
            count = 0;
        }
    }
    // A lone last digit holds 6 bits, too few for a byte. Two hold 12, of which the low 4 are
    // dropped; three hold 18, and the low 2 go.
    if (count == 1) return std::nullopt;
    if (count == 2) out.push_back(static_cast<std::uint8_t>(bits >> 4));
    if (count == 3) {
        out.push_back(static_cast<std::uint8_t>(bits >> 10));
        out.push_back(static_cast<std::uint8_t>(bits >> 2));
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> inflatePacked(const std::vector<std::uint8_t>& packed,
                                                       std::size_t limit) {
    z_stream stream{};
    // 15 window bits, +32: accept a gzip or a zlib header.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return std::nullopt;
    std::vector<std::uint8_t> out;
    std::uint8_t chunk[16384];
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
        // Checked after each chunk, so the output can pass the limit by at most one chunk before
        // it is refused, even if the stream has just ended.
        if (out.size() > limit) status = Z_MEM_ERROR;
        // Input used up with room left in the chunk means the stream was cut short. A full chunk
        // may have more output waiting, so the loop goes round again.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) status = Z_DATA_ERROR;
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) return std::nullopt;
    return out;
}

Image decodeEmbeddedPicture(std::string_view base64, Media& media) {
    auto bytes = decodeBase64(base64);
    if (!bytes || bytes->size() < 2) return {};
    // A plain PNG starts with 0x89, so it matches neither test and goes to the decoder as it is.
    const bool packed = ((*bytes)[0] == 0x1f && (*bytes)[1] == 0x8b) || ((*bytes)[0] == 0x78);
    if (!packed) return media.decodeImageBytes(*bytes);
    auto picture = inflatePacked(*bytes, kMaxPictureBytes);
    if (!picture) return {};
    return media.decodeImageBytes(*picture);
}

}  // namespace eng
