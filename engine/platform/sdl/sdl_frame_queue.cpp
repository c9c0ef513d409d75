/*
 * Stores a frame's draws and works out which of them, and which of their pixels, will still show
 * once all are drawn. Added vertices and indices go into two shared arrays, and each draw keeps
 * its offsets there. Settling first narrows the clips and collects the rectangles that unblended
 * quads fill, then goes over the draws again to cut each by the rectangles of later ones. It edits
 * the draws in place, so it comes after the last add and before the draws are read.
 */
#include "engine/platform/sdl/sdl_frame_queue.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr int kQuadIndices[6] = {0, 1, 2, 2, 3, 0};

struct Bounds {
    float x0, y0, x1, y1;
};

// Starts from v[0], so `count` must be at least 1; settle() drops draws without vertices before it
// asks for their reach.
Bounds boundsOf(const SDL_Vertex* v, int count) {
    Bounds b{v[0].position.x, v[0].position.y, v[0].position.x, v[0].position.y};
    for (int i = 1; i < count; ++i) {
        b.x0 = std::min(b.x0, v[i].position.x);
        b.y0 = std::min(b.y0, v[i].position.y);
        b.x1 = std::max(b.x1, v[i].position.x);
        b.y1 = std::max(b.y1, v[i].position.y);
    }
    return b;
}

// A quad whose edges run along x and y.
bool upright(const SDL_Vertex* v, int vertexCount, const int* indices, int indexCount) {
    // The index order is compared as well, since four square corners joined by other triangles
    // need not fill the quad.
    if (vertexCount != 4 || indexCount != 6 || !std::equal(kQuadIndices, kQuadIndices + 6, indices))
        return false;
    // Exact comparison: an edge off by the least fraction fails, and so does one of no length.
    auto alongX = [v](int i) {
        const SDL_FPoint a = v[i].position, b = v[(i + 1) % 4].position;
        return a.y == b.y && a.x != b.x;
    };
    auto alongY = [v](int i) {
        const SDL_FPoint a = v[i].position, b = v[(i + 1) % 4].position;
        return a.x == b.x && a.y != b.y;
    };
    return (alongX(0) && alongY(1) && alongX(2) && alongY(3)) ||
           (alongY(0) && alongX(1) && alongY(2) && alongX(3));
}

}  // namespace

void SdlFrameQueue::add(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices,
                        int vertexCount, const int* indices, int indexCount, const PixelRect& clip,
                        bool listed) {
    draws_.push_back(Draw{texture, blend, static_cast<int>(vertices_.size()), vertexCount,
                          static_cast<int>(indices_.size()), indexCount, clip, listed, false});
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    indices_.insert(indices_.end(), indices, indices + indexCount);
}

void SdlFrameQueue::clear() {
    draws_.clear();
    vertices_.clear();
    indices_.clear();
}

PixelRect SdlFrameQueue::reach(const Draw& d) const {
    const Bounds b = boundsOf(vertices(d), d.vertexCount);
    return pixelsReached(b.x0, b.y0, b.x1, b.y1).meet(d.clip);
}

bool SdlFrameQueue::filled(const Draw& d, PixelRect& out) const {
    // Drawn without blending, a quad's pixels are what it gives them, whatever was under.
    if (!d.texture || d.blend != SDL_BLENDMODE_NONE ||
        !upright(vertices(d), d.vertexCount, indices(d), d.indexCount)) {
        return false;
    }
    const Bounds b = boundsOf(vertices(d), d.vertexCount);
    out = pixelsWithin(b.x0, b.y0, b.x1, b.y1).meet(d.clip);
    return !out.empty();
}

bool SdlFrameQueue::settle(int width, int height) {
    const PixelRect target{0, 0, width, height};
    covers_.clear();
    coverAt_.clear();
    bool clearNeeded = true;
    for (int i = 0; i < static_cast<int>(draws_.size()); ++i) {
        Draw& d = draws_[i];
        // Narrowed before any reach is taken, so that no cover claims pixels outside the target.
        d.clip = d.clip.meet(target);
        if (d.vertexCount == 0 || reach(d).empty()) {
            d.gone = true;
            continue;
        }
        PixelRect cover;
        if (!filled(d, cover)) continue;
        covers_.push_back(cover);
        coverAt_.push_back(i);
        if (cover.holds(target)) clearNeeded = false;
    }
    for (int i = 0; i < static_cast<int>(draws_.size()); ++i) {
        Draw& d = draws_[i];
        for (std::size_t c = 0; c < covers_.size() && !d.gone; ++c) {
            // Only later covers count: with covers at draws 0 and 2, draw 1 is cut by draw 2
            // alone.
            if (coverAt_[c] > i) cut(d, covers_[c]);
        }
    }
    return clearNeeded;
}

void SdlFrameQueue::cut(Draw& d, const PixelRect& cover) const {
    const PixelRect r = reach(d);
    if (r.empty() || cover.holds(r)) {
        d.gone = true;
        return;
    }
    if (cover.x0 <= r.x0 && cover.x1 >= r.x1) {
        // All its columns: the rows the cover fills at its top or its bottom go.
        if (cover.y0 <= r.y0 && cover.y1 > r.y0) {
            // A reach of rows 0 to 50 under a cover of rows 0 to 20 keeps rows 20 to 50. A cover
            // across the middle would leave two pieces, which one clip cannot hold, so it cuts
            // nothing.
            d.clip.y0 = cover.y1;
        } else if (cover.y1 >= r.y1 && cover.y0 < r.y1) {
            d.clip.y1 = cover.y0;
        }
    } else if (cover.y0 <= r.y0 && cover.y1 >= r.y1) {
        if (cover.x0 <= r.x0 && cover.x1 > r.x0) {
            d.clip.x0 = cover.x1;
        } else if (cover.x1 >= r.x1 && cover.x0 < r.x1) {
            d.clip.x1 = cover.x0;
        }
    }
}

bool SdlFrameQueue::needsClip(const Draw& d) const {
    const Bounds b = boundsOf(vertices(d), d.vertexCount);
    return !d.clip.holds(pixelsReached(b.x0, b.y0, b.x1, b.y1));
}

}  // namespace eng
