#pragma once

#include <array>

#include "engine/pixel_coverage.h"

namespace eng {

// A part of a picture to draw: a box of its texels, x right and y down from the top-left, drawn
// blended or, where every texel it reads is opaque, not blended.
struct PicturePart {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool opaque = false;
};

// Top to bottom, sharing their edges.
struct PictureParts {
    std::array<PicturePart, 3> parts{};
    int count = 0;

    const PicturePart* begin() const { return parts.data(); }
    const PicturePart* end() const { return parts.data() + count; }
};

// The parts of a `width` x `height` picture that change what lies under it, drawn with linear
// filtering: the box of its pixels that show, widened by the texel that filtering reads beyond
// an edge. When it is drawn `atFullOpacity`, a long run of rows opaque from edge to edge is a
// part of its own, drawn without blending; a row next to one that is not opaque, which
// filtering mixes with it, goes to the blended parts around it. All of it opaque is one
// opaque part; nothing showing is no part.
PictureParts partsToDraw(const PixelCoverage& coverage, int width, int height, bool atFullOpacity);

}  // namespace eng
