/*
 * Builds PNG files in memory and checks what eng::decodePng makes of them, both for well-formed
 * pictures and for broken ones. Sound files are encoded with libpng from synthetic samples,
 * decoded, and compared byte for byte with SDL_image's result for the same bytes. Broken ones
 * start from a good file whose bytes, header size or row data are then altered, and must yield an
 * empty image. Where a header is altered its checksum has to be made right again, or the file
 * would be refused for the checksum and not for the size under test.
 */
#include "engine/platform/sdl/png_decoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/png_bytes.h"

namespace {

// A w x h PNG file in memory: `samples` holds each row's samples as the colour type and bit
// depth lay them out (16-bit samples big-endian), with the palette and transparency given.
struct PngShape {
    int width, height, colourType, bitDepth;
    bool interlaced;
    std::vector<png_color> palette;
    std::vector<png_byte> paletteAlpha;
};

// libpng's write callback: the io pointer is the vector that writePng handed to png_set_write_fn,
// so the encoded file grows there piece by piece.
void appendBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// Returns an empty vector if libpng reports an error. The sample count must be a multiple of the
// height, as the row length is worked out from it; the samples come by value because libpng takes
// pointers to non-const rows.
std::vector<std::uint8_t> writePng(const PngShape& shape, std::vector<std::uint8_t> samples) {
    std::vector<std::uint8_t> file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, so an encoding that fails frees its structs and
    // gives no file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &file, &appendBytes, nullptr);
    png_set_IHDR(png, info, shape.width, shape.height, shape.bitDepth, shape.colourType,
                 shape.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The palette and its alpha must be set before png_write_info, which writes the chunks that
    // precede the picture data.
    if (!shape.palette.empty())
        png_set_PLTE(png, info, shape.palette.data(), static_cast<int>(shape.palette.size()));
    if (!shape.paletteAlpha.empty())
        png_set_tRNS(png, info, shape.paletteAlpha.data(),
                     static_cast<int>(shape.paletteAlpha.size()), nullptr);
    png_write_info(png, info);
    // Bytes per row whatever the format: 16-bit RGBA at 7 x 5 has 280 bytes of samples, so 56 a
    // row. Interlaced pictures are given as whole rows too, and png_write_image splits them into
    // passes.
    const std::size_t row = samples.size() / static_cast<std::size_t>(shape.height);
    std::vector<png_bytep> rows;
    for (int y = 0; y < shape.height; ++y) rows.push_back(samples.data() + row * y);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

// What SDL_image makes of the bytes, converted to RGBA8: the decoding the game had before.
std::vector<std::uint8_t> throughSdlImage(const std::vector<std::uint8_t>& file) {
    SDL_Surface* loaded =
        IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
    if (!loaded) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::vector<std::uint8_t> out;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one at a time because a surface's pitch may be larger than its width
        // times four.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        out.insert(out.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return out;
}

// Samples that differ from pixel to pixel and channel to channel.
std::vector<std::uint8_t> ramp(std::size_t count, int step) {
    std::vector<std::uint8_t> out(count);
    // Values wrap at 256: with step 13 they run 7, 20, 33 and so on, and the twenty-first, 267,
    // becomes 11.
    for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<std::uint8_t>(i * step + 7);
    return out;
}

TEST(PngDecoder, EveryKindOfPictureComesOutAsSdlImageGaveItInRgba) {
    // Large enough that none of the seven Adam7 passes is empty: the second needs a fifth column
    // and the third a fifth row.
    constexpr int w = 7, h = 5;
    const std::vector<png_color> palette = {{255, 0, 0}, {0, 200, 0}, {10, 20, 250}, {90, 90, 9}};
    std::vector<std::uint8_t> indices(w * h);
    // The remainder keeps each index inside the four-colour palette.
    for (int i = 0; i < w * h; ++i) indices[i] = static_cast<std::uint8_t>(i % 4);
    const struct {
        const char* what;
        PngShape shape;
        std::vector<std::uint8_t> samples;
    } cases[] = {
        {"RGBA", {w, h, PNG_COLOR_TYPE_RGBA, 8, false, {}, {}}, ramp(w * h * 4, 13)},
        {"RGB", {w, h, PNG_COLOR_TYPE_RGB, 8, false, {}, {}}, ramp(w * h * 3, 29)},
        {"grey", {w, h, PNG_COLOR_TYPE_GRAY, 8, false, {}, {}}, ramp(w * h, 37)},
        {"grey with alpha",
         {w, h, PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, {}, {}},
         ramp(w * h * 2, 41)},
        {"16-bit RGBA", {w, h, PNG_COLOR_TYPE_RGBA, 16, false, {}, {}}, ramp(w * h * 8, 11)},
        {"palette", {w, h, PNG_COLOR_TYPE_PALETTE, 8, false, palette, {}}, indices},
        {"palette, partly see-through",
         {w, h, PNG_COLOR_TYPE_PALETTE, 8, false, palette, {255, 128, 40, 200}},
         indices},
        {"interlaced RGBA", {w, h, PNG_COLOR_TYPE_RGBA, 8, true, {}, {}}, ramp(w * h * 4, 17)},
    };
    for (const auto& c : cases) {
        const std::vector<std::uint8_t> file = writePng(c.shape, c.samples);
        ASSERT_FALSE(file.empty()) << c.what;
        const eng::Image image = eng::decodePng(file.data(), file.size());
        ASSERT_EQ(image.width, w) << c.what;
        ASSERT_EQ(image.height, h) << c.what;
        const std::vector<std::uint8_t> got(image.rgba.begin(), image.rgba.end());
        EXPECT_EQ(got, throughSdlImage(file)) << c.what;
    }
}

// Rewrites the CRC of the chunk whose type starts at `type`, after its data was changed.
void fixCrc(std::vector<std::uint8_t>& file, std::size_t type, std::size_t length) {
    // A chunk's CRC covers its four type bytes and its data but not its length field, and is
    // stored big-endian right after the data.
    const uLong crc = crc32(0, file.data() + type, static_cast<uInt>(4 + length));
    for (int i = 0; i < 4; ++i)
        file[type + 4 + length + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
}

TEST(PngDecoder, DamagedOrAbsurdFilesGiveNoPicture) {
    const PngShape shape{16, 16, PNG_COLOR_TYPE_RGBA, 8, false, {}, {}};
    const std::vector<std::uint8_t> good = writePng(shape, ramp(16 * 16 * 4, 3));
    // The untouched file must decode, or the failures below would prove nothing about the damage.
    ASSERT_FALSE(eng::decodePng(good.data(), good.size()).empty());
    constexpr std::size_t kIhdrType = 12, kWidth = 16;  // after the signature and the length
    auto cutShort = good;
    cutShort.resize(good.size() / 2);
    auto badCrc = good;
    // The file ends with a 12-byte IEND chunk preceded by the data chunk's 4-byte CRC, so 20 from
    // the end falls in the last four data bytes. The CRC is left as it was and no longer matches.
    badCrc[good.size() - 20] ^= 0x5a;  // inside the picture data
    auto huge = good;
    // The width is big-endian: 0x000f4240 is 1,000,000.
    huge[kWidth] = 0x00, huge[kWidth + 1] = 0x0f, huge[kWidth + 2] = 0x42, huge[kWidth + 3] = 0x40;
    fixCrc(huge, kIhdrType, 13);  // a million pixels wide, and a well-formed header
    const std::vector<std::uint8_t> notPng = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0};
    const struct {
        const char* what;
        const std::vector<std::uint8_t>& bytes;
    } cases[] = {{"cut short", cutShort},
                 {"a damaged data chunk", badCrc},
                 {"a million pixels wide", huge},
                 {"not a PNG", notPng}};
    for (const auto& c : cases) {
        const eng::Image image = eng::decodePng(c.bytes.data(), c.bytes.size());
        EXPECT_TRUE(image.empty()) << c.what;
        EXPECT_TRUE(image.rgba.empty()) << c.what;
    }
}

// The pack's own picture told another size, or given other rows: decoding stops at the first
// byte the header's size does not need, and the picture is damaged.
TEST(PngDecoder, RowsThatInflateToMoreThanTheHeaderNeedsAreDamage) {
    const png_bytes::Bytes hand = png_bytes::read(CHAAT_SOURCE_DIR "/assets/Hand.png");
    ASSERT_FALSE(hand.empty());
    // At four bytes a pixel, a 3-pixel row takes 12 bytes plus one for its filter type, so two
    // rows inflate to 26.
    const png_bytes::Bytes tiny = png_bytes::withSize(hand, 3, 2);
    // The same, interlaced: its seven passes hold 5 + 5 + 5 + 13 bytes of rows.
    png_bytes::Bytes interlaced = tiny;
    // Byte 28 is the header's interlace method, 1 for Adam7. At 3 x 2 passes 1, 4 and 6 hold one
    // pixel each (5 bytes with the filter byte), pass 7 holds the whole second row (13), and the
    // other three are empty.
    interlaced[28] = 1;
    interlaced = png_bytes::withSize(interlaced, 3, 2);
    const struct {
        const char* what;
        png_bytes::Bytes file;
        int width;  // 0: no picture
    } cases[] = {
        {"as it is", hand, 110},
        {"3 x 2 with the 26 bytes of rows it needs",
         png_bytes::withData(tiny, png_bytes::deflatedZeros(26)), 3},
        {"3 x 2 with a byte too many", png_bytes::withData(tiny, png_bytes::deflatedZeros(27)), 0},
        {"interlaced 3 x 2 with the 28 bytes it needs",
         png_bytes::withData(interlaced, png_bytes::deflatedZeros(28)), 3},
        {"interlaced 3 x 2 with a byte too many",
         png_bytes::withData(interlaced, png_bytes::deflatedZeros(29)), 0},
        {"told it is 1 x 1", png_bytes::withSize(hand, 1, 1), 0},
        {"1 x 1 with a gigabyte of rows",
         png_bytes::withData(png_bytes::withSize(hand, 1, 1),
                             png_bytes::deflatedZeros(std::size_t{1} << 30)),
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const eng::Image image = eng::decodePng(c.file.data(), c.file.size());
        EXPECT_EQ(image.width, c.width);
        // A refused file must leave no pixels behind as well as a zero width.
        EXPECT_EQ(image.rgba.empty(), c.width == 0);
    }
}

}  // namespace
