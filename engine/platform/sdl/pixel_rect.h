#pragma once

#include <climits>

namespace eng {

// Pixels of a target, x right and y down, from x0, y0 up to but not including x1, y1; all of
// them at first.
struct PixelRect {
    int x0 = INT_MIN / 2, y0 = INT_MIN / 2, x1 = INT_MAX / 2, y1 = INT_MAX / 2;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool holds(const PixelRect& r) const {
        return x0 <= r.x0 && y0 <= r.y0 && x1 >= r.x1 && y1 >= r.y1;
    }
    PixelRect meet(const PixelRect& r) const;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A pixel is drawn when its centre, half a pixel in, is inside what is drawn. The pixels of the
// box x0..x1 by y0..y1 whose centres are inside it or on its edges (those it may draw), and
// those whose centres are strictly inside (those it surely draws, when it is a filled box).
PixelRect pixelsReached(float x0, float y0, float x1, float y1);
PixelRect pixelsWithin(float x0, float y0, float x1, float y1);

}  // namespace eng
