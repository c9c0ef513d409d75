#pragma once

#include "engine/texture.h"

namespace eng {

// Which of a picture's pixels show, so that a renderer fills only those and blends only where
// a pixel is not opaque. Pixels are counted x right and y down from the top-left, as files
// store them; a range includes its first and excludes its last.
struct PixelCoverage {
    // The box of every pixel that is not fully transparent; empty when none is.
    int left = 0, top = 0, right = 0, bottom = 0;
    // The longest run of rows opaque from edge to edge; empty when there is none.
    int opaqueTop = 0, opaqueBottom = 0;

    bool nothingShows() const { return right <= left || bottom <= top; }
    bool hasOpaqueRows() const { return opaqueBottom > opaqueTop; }
};

// What of `image` shows; an empty image shows nothing.
PixelCoverage measureCoverage(const Image& image);

}  // namespace eng
