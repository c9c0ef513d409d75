/*
 * Tests rectangles for hits and overlap, and builds, chains and inverts the affine maps that nodes
 * use to convert between coordinate spaces.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace eng {

bool Rect::contains(Vec2 p) const {
    if (empty()) return false;
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
}

bool Rect::intersects(const Rect& other) const {
    if (empty() || other.empty()) return false;
    return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() &&
           other.minY() <= maxY();
}

// At 90 degrees c is 0 and s is 1, so (1, 0) lands on (0, -1): clockwise with y up.
Affine Affine::rotationClockwise(float degrees) {
    const double r = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const auto c = static_cast<float>(std::cos(r));
    const auto s = static_cast<float>(std::sin(r));
    return {c, -s, s, c, 0.0f, 0.0f};
}

// Order matters: scaling by 2 and then moving by 3 takes x = 1 to 5, the other way round to 8.
Affine Affine::then(const Affine& o) const {
    return {o.a * a + o.c * b, o.b * a + o.d * b,          o.a * c + o.c * d,
            o.b * c + o.d * d, o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty};
}

Affine Affine::inverse() const {
    const float det = a * d - b * c;
    // A collapsed map (scale 0) has no inverse: every point maps nowhere, so nothing hits it.
    if (det == 0.0f) {
        // Comparisons with NaN are false, which is how Rect::contains comes to refuse such a
        // point.
        const float n = std::numeric_limits<float>::quiet_NaN();
        return {n, n, n, n, n, n};
    }
    const float k = 1.0f / det;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

// The result is the upright box around the four mapped corners, so it grows under rotation: a 2 by
// 2 square turned 45 degrees gives a box about 2.83 wide.
Rect Affine::applyToRect(const Rect& r) const {
    const Vec2 corners[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                             apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vec2& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {{x0, y0}, {x1 - x0, y1 - y0}};
}

}  // namespace eng
