/*
 * Runs checkPng over whole, cut and altered copies of one small picture, and over two bad files
 * from disk. The good bytes are read once and shared; a test that needs bad ones changes a copy.
 */
#include "engine/png_check.h"

#include <gtest/gtest.h>

#include "tests/support/png_bytes.h"

namespace {

using png_bytes::Bytes;

const std::string kData = CHAAT_TEST_DATA "/engine/";

const Bytes& red() {
    static const Bytes bytes = png_bytes::read(kData + "red_4x2.png");
    return bytes;
}

eng::PngCheck check(const Bytes& bytes) {
    return eng::checkPng(bytes.data(), bytes.size());
}

TEST(PngCheck, AWholeFileGivesItsSize) {
    const eng::PngCheck result = check(red());
    ASSERT_TRUE(result.ok) << result.why;
    EXPECT_EQ(result.width, 4);
    EXPECT_EQ(result.height, 2);
}

TEST(PngCheck, EveryCutOfAFileIsRefused) {
    // The first 44 bytes of a picture of the pack, ending inside its bKGD chunk: the file
    // that froze the game at launch.
    const eng::PngCheck cut = check(png_bytes::read(kData + "chunk_past_end.png"));
    EXPECT_FALSE(cut.ok);
    EXPECT_EQ(cut.why, "a chunk runs past the end of the file");
    // Stops one byte short of the whole file, so a picture that lacks just its last byte is
    // refused too.
    for (std::size_t length = 0; length < red().size(); ++length) {
        EXPECT_FALSE(check(png_bytes::prefix(red(), length)).ok) << length << " bytes";
    }
}

TEST(PngCheck, SizesBeyondWhatTheEngineTakesAreRefused) {
    EXPECT_FALSE(check(png_bytes::read(kData + "huge_dimensions.png")).ok);
    // A side may reach 8192 and the area 8192 x 4096 = 33554432 pixels; 8192 x 4097 keeps the
    // first rule but not the second. 0x80000000 times itself is 0 in 32 bits, so an area check
    // needs a wider product.
    const struct {
        std::uint32_t width, height;
        bool ok;
    } cases[] = {
        {8192, 4096, true},      {4096, 8192, true}, {8192, 4097, false},
        {8193, 1, false},        {1, 8193, false},   {100000, 100000, false},
        {0, 80, false},          {80, 0, false},     {0x80000000u, 0x80000000u, false},
        {0xffffffffu, 1, false},
    };
    for (const auto& c : cases) {
        const eng::PngCheck result = check(png_bytes::withSize(red(), c.width, c.height));
        EXPECT_EQ(result.ok, c.ok) << c.width << " x " << c.height << ": " << result.why;
    }
}

TEST(PngCheck, ChunksOutOfPlaceOrOfImpossibleLengthsAreRefused) {
    // Offsets: eight signature bytes, then the IHDR length at 8, its type at 12, 13 data bytes
    // from 16 and a checksum, so the next chunk starts at 33.
    Bytes noHeaderFirst = red();
    noHeaderFirst[12] = 'X';  // the first chunk is no longer IHDR
    Bytes longChunk = red();
    png_bytes::putBigEndian(longChunk, 33, 0x80000000u);  // the chunk after IHDR
    Bytes shortHeader = red();
    png_bytes::putBigEndian(shortHeader, 8, 12);
    Bytes notPng = red();
    notPng[1] = 'J';
    for (const Bytes& bad : {noHeaderFirst, longChunk, shortHeader, notPng, Bytes{}}) {
        EXPECT_FALSE(check(bad).ok) << check(bad).why;
    }
}

}  // namespace
