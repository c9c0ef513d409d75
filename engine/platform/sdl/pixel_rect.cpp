#include "engine/platform/sdl/pixel_rect.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Far enough out for any picture; what is no number at all (a transform gone wrong) is nowhere.
int clampToInt(float v) {
    if (std::isnan(v)) return 0;
    return static_cast<int>(
        std::clamp(v, static_cast<float>(INT_MIN / 2), static_cast<float>(INT_MAX / 2)));
}

}  // namespace

PixelRect PixelRect::meet(const PixelRect& r) const {
    return {std::max(x0, r.x0), std::max(y0, r.y0), std::min(x1, r.x1), std::min(y1, r.y1)};
}

PixelRect pixelsReached(float x0, float y0, float x1, float y1) {
    // Pixel i, centred on i + 0.5, from the first centre at or after the edge to the last.
    return {clampToInt(std::ceil(x0 - 0.5f)), clampToInt(std::ceil(y0 - 0.5f)),
            clampToInt(std::floor(x1 - 0.5f)) + 1, clampToInt(std::floor(y1 - 0.5f)) + 1};
}

PixelRect pixelsWithin(float x0, float y0, float x1, float y1) {
    return {clampToInt(std::floor(x0 + 0.5f)), clampToInt(std::floor(y0 + 0.5f)),
            clampToInt(std::ceil(x1 - 0.5f)), clampToInt(std::ceil(y1 - 0.5f))};
}

}  // namespace eng
