#pragma once

#include <cmath>

namespace eng {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    friend bool operator==(Size a, Size b) = default;
};

// Axis-aligned rectangle, origin at its bottom-left corner (y points up).
struct Rect {
    Vec2 origin;
    Size size;

    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    float midX() const { return origin.x + size.width * 0.5f; }
    float midY() const { return origin.y + size.height * 0.5f; }
    Vec2 center() const { return {midX(), midY()}; }
    bool empty() const { return size.width <= 0.0f || size.height <= 0.0f; }

    // Edges count as inside; an empty rectangle contains nothing.
    bool contains(Vec2 p) const;
    // Touching edges count as meeting; an empty rectangle meets nothing.
    bool intersects(const Rect& other) const;

    friend bool operator==(const Rect& a, const Rect& b) = default;
};

// 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static Affine identity() { return {}; }
    static Affine translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Positive degrees turn clockwise (y up), as the game's angles assume.
    static Affine rotationClockwise(float degrees);

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Returns the map "first this, then outer".
    Affine then(const Affine& outer) const;
    Affine inverse() const;
    Rect applyToRect(const Rect& r) const;
};

}  // namespace eng
