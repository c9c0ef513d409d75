/*
 * Checks the chain that turns text inside a particle file into a picture: Base64 to bytes, bytes
 * inflated under a size limit, then an image decoded by the media backend. The helpers here do the
 * reverse, packing with zlib and encoding to Base64, so a test can build good input and then
 * damage one stage of it. The decoders report failure as an empty optional, and the whole chain
 * reports it as an empty image.
 */
#include "engine/embedded_picture.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/sdl/sdl_media.h"
#include "tests/support/png_bytes.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// Packs with zlib's own deflate, in the gzip (31) or zlib (15) wrapping.
Bytes pack(const Bytes& data, int windowBits) {
    // Zeroed because deflateInit2 reads the allocator fields, where null selects zlib's own.
    z_stream s{};
    deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound covers the worst case, which lets one deflate call with Z_FINISH write
    // everything; the resize below then cuts the buffer to the bytes written.
    Bytes out(deflateBound(&s, data.size()) + 32);
    s.next_in = const_cast<Bytef*>(data.data());
    s.avail_in = static_cast<uInt>(data.size());
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, Z_FINISH);
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

// Three bytes a time as four digits; n bytes at the end as n + 1 digits and padding.
std::string base64(const Bytes& data) {
    constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < data.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, data.size() - i);
        std::uint32_t bits = 0;
        // Absent bytes count as zero. For "Ma", n is 2 and bits is 0x4D6100, giving digits 19, 22
        // and 4, then padding: "TWE=".
        for (std::size_t k = 0; k < 3; ++k) bits = bits << 8 | (k < n ? data[i + k] : 0u);
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= n ? kDigits[(bits >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

// The last two rows are the same two bytes in the URL-safe and the standard alphabet.
TEST(Base64, DecodesWithAndWithoutPaddingAndSkipsWhiteSpace) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"", ""},      {"TQ==", "M"},        {"TWE=", "Ma"},       {"TWFu", "Man"},
        {"TWE", "Ma"}, {"T W\nF\tu", "Man"}, {"-_8=", "\xfb\xff"}, {"+/8=", "\xfb\xff"},
    };
    for (const auto& c : cases) {
        auto decoded = eng::decodeBase64(c.text);
        ASSERT_TRUE(decoded) << c.text;
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), c.expected) << c.text;
    }
}

TEST(Base64, RejectsStrayCharactersAndImpossibleLengths) {
    // A lone "T" carries six bits, too few for a byte; digits after padding and bytes beyond ASCII
    // are refused too.
    for (const char* bad : {"TW*u", "T", "TQ==TQ==", "\xc3\xa9"}) {
        EXPECT_FALSE(eng::decodeBase64(bad)) << bad;
    }
}

TEST(Inflate, UnpacksGzipAndZlibAndRefusesCorruptOrOversizedData) {
    const Bytes text = bytesOf(std::string(10000, 'a') + "end");
    for (int windowBits : {15 + 16, 15}) {
        auto out = eng::inflatePacked(pack(text, windowBits), 1 << 20);
        ASSERT_TRUE(out) << windowBits;
        EXPECT_EQ(*out, text);
    }
    Bytes packed = pack(text, 31);
    EXPECT_FALSE(eng::inflatePacked(packed, 100)) << "grows past the limit";
    Bytes truncated(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2));
    EXPECT_FALSE(eng::inflatePacked(truncated, 1 << 20));
    Bytes garbled = packed;
    // The gzip header written by pack takes 10 bytes, so offsets 12 and 13 damage the compressed
    // data itself.
    garbled[12] ^= 0xff;
    garbled[13] ^= 0xff;
    EXPECT_FALSE(eng::inflatePacked(garbled, 1 << 20));
    EXPECT_FALSE(eng::inflatePacked(Bytes{}, 1 << 20));
}

TEST(EmbeddedPicture, NotAPictureGivesAnEmptyImage) {
    const std::unique_ptr<eng::Media> media = eng::createSdlMedia();
    // The last text is valid Base64, but its bytes are neither gzip nor zlib.
    for (const char* bad : {"", "!!!", "aGVsbG8gd29ybGQ=" /* "hello world" */}) {
        EXPECT_TRUE(eng::decodeEmbeddedPicture(bad, *media).empty()) << bad;
    }
}

TEST(EmbeddedPicture, APictureWhoseRowsInflateBeyondItsSizeGivesAnEmptyImage) {
    const std::unique_ptr<eng::Media> media = eng::createSdlMedia();
    const Bytes hand = png_bytes::read(CHAAT_SOURCE_DIR "/assets/Hand.png");
    // Shows that the untouched picture decodes in this wrapping, so the empty result below is due
    // to the altered size and rows.
    EXPECT_EQ(eng::decodeEmbeddedPicture(base64(pack(hand, 31)), *media).width, 110);
    // 1 x 1, and rows of a gigabyte.
    const Bytes bomb = png_bytes::withData(png_bytes::withSize(hand, 1, 1),
                                           png_bytes::deflatedZeros(std::size_t{1} << 30));
    EXPECT_TRUE(eng::decodeEmbeddedPicture(base64(pack(bomb, 31)), *media).empty());
}

}  // namespace
