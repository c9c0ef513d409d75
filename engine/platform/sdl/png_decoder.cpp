#include "engine/platform/sdl/png_decoder.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <new>

namespace eng {
namespace {

struct PngInput {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t offset;
};

// What the protected read hands back; it lives outside the function that calls setjmp, so
// nothing there needs to survive the jump.
struct PngOutput {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    PixelBytes pixels;
};

void readInput(png_structp png, png_bytep out, png_size_t count) {
    auto* in = static_cast<PngInput*>(png_get_io_ptr(png));
    if (in->size - in->offset < count) png_error(png, "cut short");
    std::memcpy(out, in->data + in->offset, count);
    in->offset += count;
}

// libpng's own handlers print; a picture that cannot be read is the caller's business.
[[noreturn]] void fail(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
void ignoreWarning(png_structp, png_const_charp) {}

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

// Only plain values live here across setjmp; the pixels go to `out`. False on any error.
bool readPicture(png_structp png, png_infop info, PngInput* in, PngOutput* out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, in, &readInput);
    constexpr auto kLargestSide = static_cast<png_uint_32>(kLargestPictureSide);
    png_set_user_limits(png, kLargestSide, kLargestSide);
    png_read_info(png, info);
    expandToRgba8(png, info);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    out->width = png_get_image_width(png, info);
    out->height = png_get_image_height(png, info);
    const std::size_t row = static_cast<std::size_t>(out->width) * 4;
    if (png_get_rowbytes(png, info) != row) png_error(png, "not RGBA8 after expanding");
    out->pixels = PixelBytes::forOverwrite(row * out->height);
    // Each pass of an interlaced picture fills in more of the same rows.
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < out->height; ++y) {
            png_read_row(png, out->pixels.data() + row * y, nullptr);
        }
    }
    return true;
}

}  // namespace

bool isPng(const std::uint8_t* data, std::size_t size) {
    return size >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

Image decodePng(const std::uint8_t* data, std::size_t size) {
    if (!isPng(data, size)) return {};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &fail, &ignoreWarning);
    if (!png) return {};
    png_infop info = png_create_info_struct(png);
    PngInput in{data, size, 0};
    PngOutput out;
    bool read = false;
    try {
        read = info && readPicture(png, info, &in, &out);
    } catch (const std::bad_alloc&) {
        read = false;
    }
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (!read) return {};
    Image image;
    image.width = static_cast<int>(out.width);
    image.height = static_cast<int>(out.height);
    image.rgba = std::move(out.pixels);
    return image;
}

}  // namespace eng
