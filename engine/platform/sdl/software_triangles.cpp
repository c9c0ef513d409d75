#include "engine/platform/sdl/software_triangles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace eng {
namespace {

using Triangle = std::array<SDL_Vertex, 3>;

// Half the room of a 32-bit product, for what SDL adds to the products afterwards.
constexpr std::int64_t kLargestProduct = std::int64_t{1} << 30;
// A triangle's bounding box at most this many pixels a side keeps the edges' cross products
// within that room wherever the box lies on the target.
constexpr float kLargestSide = 4096.0f;
// Splitting in four quarters a triangle's area each time: this many times reach any triangle
// a float can place.
constexpr int kDeepestSplit = 24;

struct Texels {
    int width = 0, height = 0;
};

// A position as the software renderer takes it: whole pixels, then doubled.
std::int64_t fixedPoint(float coordinate) {
    return static_cast<std::int64_t>(coordinate) * 2;
}

std::int64_t doubledArea(const Triangle& t) {
    const std::int64_t x0 = fixedPoint(t[0].position.x), y0 = fixedPoint(t[0].position.y);
    const std::int64_t x1 = fixedPoint(t[1].position.x), y1 = fixedPoint(t[1].position.y);
    const std::int64_t x2 = fixedPoint(t[2].position.x), y2 = fixedPoint(t[2].position.y);
    return (x1 - x0) * (y2 - y0) - (y1 - y0) * (x2 - x0);
}

// The larger of a vertex's texel coordinates, as the renderer rounds them.
std::int64_t texelReach(const SDL_Vertex& v, Texels texels) {
    const auto x = static_cast<std::int64_t>(v.tex_coord.x * static_cast<float>(texels.width));
    const auto y = static_cast<std::int64_t>(v.tex_coord.y * static_cast<float>(texels.height));
    return std::max(std::llabs(x), std::llabs(y));
}

// The vertex whose texel coordinates weigh least comes last; the winding stays as it was.
void turnNearestTheOriginLast(Triangle& t, Texels texels) {
    int nearest = 2;
    for (int i = 0; i < 2; ++i) {
        if (texelReach(t[i], texels) < texelReach(t[nearest], texels)) nearest = i;
    }
    std::rotate(t.begin(), t.begin() + (nearest + 1) % 3, t.end());
}

SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    const auto mean = [](Uint8 p, Uint8 q) { return static_cast<Uint8>((p + q + 1) / 2); };
    return SDL_Vertex{
        {(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
        {mean(a.color.r, b.color.r), mean(a.color.g, b.color.g), mean(a.color.b, b.color.b),
         mean(a.color.a, b.color.a)},
        {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

class Fitter {
  public:
    Fitter(Texels texels, float targetWidth, float targetHeight, std::vector<SDL_Vertex>& vertices,
           std::vector<int>& indices)
        : texels_(texels),
          targetWidth_(targetWidth),
          targetHeight_(targetHeight),
          vertices_(vertices),
          indices_(indices) {}

    void fit(Triangle t, int depth) {
        float minX = t[0].position.x, maxX = minX, minY = t[0].position.y, maxY = minY;
        for (const SDL_Vertex& v : t) {
            if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y) ||
                !std::isfinite(v.tex_coord.x) || !std::isfinite(v.tex_coord.y)) {
                return;
            }
            minX = std::min(minX, v.position.x);
            maxX = std::max(maxX, v.position.x);
            minY = std::min(minY, v.position.y);
            maxY = std::max(maxY, v.position.y);
        }
        if (maxX < -1.0f || maxY < -1.0f || minX > targetWidth_ + 1.0f ||
            minY > targetHeight_ + 1.0f) {
            return;
        }
        turnNearestTheOriginLast(t, texels_);
        const bool small = maxX - minX <= kLargestSide && maxY - minY <= kLargestSide;
        if (small &&
            std::llabs(doubledArea(t)) * (texelReach(t[2], texels_) + 1) < kLargestProduct) {
            emit(t);
            return;
        }
        if (depth >= kDeepestSplit) return;
        const SDL_Vertex m01 = midpoint(t[0], t[1]), m12 = midpoint(t[1], t[2]),
                         m20 = midpoint(t[2], t[0]);
        fit({t[0], m01, m20}, depth + 1);
        fit({m01, t[1], m12}, depth + 1);
        fit({m20, m12, t[2]}, depth + 1);
        fit({m01, m12, m20}, depth + 1);
    }

  private:
    void emit(const Triangle& t) {
        const int base = static_cast<int>(vertices_.size());
        vertices_.insert(vertices_.end(), t.begin(), t.end());
        for (int i = 0; i < 3; ++i) indices_.push_back(base + i);
    }

    Texels texels_;
    float targetWidth_, targetHeight_;
    std::vector<SDL_Vertex>& vertices_;
    std::vector<int>& indices_;
};

}  // namespace

void fitTrianglesForSoftware(const SDL_Vertex* vertices, const int* indices, int indexCount,
                             int textureWidth, int textureHeight, int targetWidth, int targetHeight,
                             std::vector<SDL_Vertex>& outVertices, std::vector<int>& outIndices) {
    Fitter fitter({textureWidth, textureHeight}, static_cast<float>(targetWidth),
                  static_cast<float>(targetHeight), outVertices, outIndices);
    for (int i = 0; i + 2 < indexCount; i += 3) {
        fitter.fit({vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]}, 0);
    }
}

}  // namespace eng
