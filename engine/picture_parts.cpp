#include "engine/picture_parts.h"

#include <algorithm>

namespace eng {
namespace {

// An opaque run is drawn apart only when it saves more than the two draws more it costs.
constexpr int kLeastOpaqueRows = 16;

float f(int v) {
    return static_cast<float>(v);
}

}  // namespace

PictureParts partsToDraw(const PixelCoverage& c, int width, int height, bool atFullOpacity) {
    PictureParts out;
    if (c.nothingShows() || width <= 0 || height <= 0) return out;
    const PicturePart shown{f(std::max(0, c.left - 1)), f(std::max(0, c.top - 1)),
                            f(std::min(width, c.right + 1)), f(std::min(height, c.bottom + 1)),
                            false};
    // Filtering mixes the rows of a run's edge with the row beyond it, unless that edge is the
    // picture's own.
    const int innerTop = c.opaqueTop > 0 ? c.opaqueTop + 1 : 0;
    const int innerBottom = c.opaqueBottom < height ? c.opaqueBottom - 1 : height;
    const int rows = innerBottom - innerTop;
    const int shownRows = c.bottom - c.top;
    if (!atFullOpacity || !c.hasOpaqueRows() || rows < std::min(shownRows, kLeastOpaqueRows) ||
        rows * 4 < shownRows) {
        out.parts[out.count++] = shown;
        return out;
    }
    // Opaque rows run edge to edge, so the picture shows edge to edge and the parts are rows.
    if (shown.top < f(innerTop)) {
        out.parts[out.count++] = {0, shown.top, f(width), f(innerTop), false};
    }
    out.parts[out.count++] = {0, f(innerTop), f(width), f(innerBottom), true};
    if (f(innerBottom) < shown.bottom) {
        out.parts[out.count++] = {0, f(innerBottom), f(width), shown.bottom, false};
    }
    return out;
}

}  // namespace eng
