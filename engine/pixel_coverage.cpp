#include "engine/pixel_coverage.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace eng {
namespace {

// The alpha byte of an RGBA pixel read as one 32-bit word.
constexpr std::uint32_t kAlpha = std::endian::native == std::endian::little ? 0xFF000000u : 0xFFu;

std::uint32_t pixelAt(const std::uint8_t* row, int x) {
    std::uint32_t pixel;
    std::memcpy(&pixel, row + static_cast<std::size_t>(x) * 4, 4);
    return pixel;
}

}  // namespace

PixelCoverage measureCoverage(const Image& image) {
    PixelCoverage c;
    if (image.empty() ||
        image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4)
        return c;
    const int w = image.width;
    int left = w, right = 0, top = -1, bottom = 0;
    int runTop = 0;
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = image.rgba.data() + static_cast<std::size_t>(y) * w * 4;
        // A whole row at once, which the compiler can do many pixels at a time.
        std::uint32_t all = ~0u, any = 0;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t pixel = pixelAt(row, x);
            all &= pixel;
            any |= pixel;
        }
        if ((all & kAlpha) != kAlpha) {
            runTop = y + 1;
        } else if (y + 1 - runTop > c.opaqueBottom - c.opaqueTop) {
            c.opaqueTop = runTop;
            c.opaqueBottom = y + 1;
        }
        if ((any & kAlpha) == 0) continue;
        if (top < 0) top = y;
        bottom = y + 1;
        // Only what widens the box so far needs looking at.
        for (int x = 0; x < left; ++x) {
            if (pixelAt(row, x) & kAlpha) {
                left = x;
                break;
            }
        }
        for (int x = w - 1; x >= right; --x) {
            if (pixelAt(row, x) & kAlpha) {
                right = x + 1;
                break;
            }
        }
    }
    if (top >= 0) {
        c.left = left;
        c.top = top;
        c.right = right;
        c.bottom = bottom;
    }
    return c;
}

}  // namespace eng
