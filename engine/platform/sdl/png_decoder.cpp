#include "engine/platform/sdl/png_decoder.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <new>
#include <string_view>

namespace eng {
namespace {

// What the protected read hands back; it lives outside the function that calls setjmp, so
// nothing there needs to survive the jump.
struct PngOutput {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int lastPass = 0;
    bool complete = false;  // the last row of the last pass has come
    PixelBytes pixels;
};

// libpng's own handlers print; a picture that cannot be read is the caller's business.
[[noreturn]] void fail(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

// libpng stops inflating at the first byte beyond the rows the header promises, and warns: such
// a picture is damaged (a few bytes could otherwise stand for gigabytes). Other warnings are
// about pictures that still decode.
void onWarning(png_structp png, png_const_charp message) {
    constexpr std::string_view kBeyondTheRows = "Extra compressed data";
    if (std::string_view(message).starts_with(kBeyondTheRows)) png_error(png, message);
}

// Asks libpng for 8-bit RGBA whatever the file holds.
void expandToRgba8(png_structp png, png_infop info) {
    const int colourType = png_get_color_type(png, info);
    if (png_get_bit_depth(png, info) == 16) png_set_strip_16(png);
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colourType == PNG_COLOR_TYPE_GRAY) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(png);
    }
    if (!(colourType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    }
}

// The header has been read: the picture's buffer is made.
void onHeader(png_structp png, png_infop info) {
    auto* out = static_cast<PngOutput*>(png_get_progressive_ptr(png));
    expandToRgba8(png, info);
    out->lastPass = png_set_interlace_handling(png) - 1;
    png_read_update_info(png, info);
    out->width = png_get_image_width(png, info);
    out->height = png_get_image_height(png, info);
    const std::size_t row = static_cast<std::size_t>(out->width) * 4;
    if (png_get_rowbytes(png, info) != row) png_error(png, "not RGBA8 after expanding");
    bool made = true;
    try {
        out->pixels = PixelBytes::forOverwrite(row * out->height);
    } catch (const std::bad_alloc&) {
        made = false;
    }
    if (!made) png_error(png, "out of memory");
}

// Each pass of an interlaced picture fills in more of the same rows; a row without news for
// this pass comes as null.
void onRow(png_structp png, png_bytep newRow, png_uint_32 y, int pass) {
    auto* out = static_cast<PngOutput*>(png_get_progressive_ptr(png));
    if (y >= out->height) png_error(png, "a row beyond the picture");
    if (pass == out->lastPass && y + 1 == out->height) out->complete = true;
    if (!newRow) return;
    png_bytep row = out->pixels.data() + static_cast<std::size_t>(out->width) * 4 * y;
    if (out->lastPass == 0) {
        std::memcpy(row, newRow, static_cast<std::size_t>(out->width) * 4);
    } else {
        png_progressive_combine_row(png, row, newRow);
    }
}

// Only plain values live here across setjmp; the pixels go to `out`. False on any error, and
// when the rows end before the picture does.
bool readPicture(png_structp png, png_infop info, const std::uint8_t* data, std::size_t size,
                 PngOutput* out) {
    if (setjmp(png_jmpbuf(png))) return false;
    constexpr auto kLargestSide = static_cast<png_uint_32>(kLargestPictureSide);
    png_set_user_limits(png, kLargestSide, kLargestSide);
    png_set_progressive_read_fn(png, out, &onHeader, &onRow, nullptr);
    // libpng only reads the bytes it is given.
    png_process_data(png, info, const_cast<png_bytep>(data), size);
    return out->complete;
}

}  // namespace

bool isPng(const std::uint8_t* data, std::size_t size) {
    return size >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

Image decodePng(const std::uint8_t* data, std::size_t size) {
    if (!isPng(data, size)) return {};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &fail, &onWarning);
    if (!png) return {};
    png_infop info = png_create_info_struct(png);
    PngOutput out;
    const bool read = info && readPicture(png, info, data, size, &out);
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (!read) return {};
    Image image;
    image.width = static_cast<int>(out.width);
    image.height = static_cast<int>(out.height);
    image.rgba = std::move(out.pixels);
    return image;
}

}  // namespace eng
