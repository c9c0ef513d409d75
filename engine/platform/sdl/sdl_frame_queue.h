#pragma once

// The renderer's own header, for the backend's sources only: it speaks in SDL's types.
#include <SDL.h>

#include <climits>
#include <vector>

namespace eng {

// Pixels of a target, x right and y down, from x0, y0 up to but not including x1, y1.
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

// A frame's draws into its target, held until they are all known, so that no pixel is filled
// that a later opaque picture fills again. Each draw has a clip, the pixels it may change
// (where a picture is transparent it changes none). A quad drawn without blending and upright
// fills the pixels of its clip that it covers, whatever lay under them: it takes out of each
// draw before it the rows or columns it fills across all that draw could change, and a draw
// it fills whole goes; a frame under such a quad filling all of it needs no clear. Draws
// outside the target go too. What is left draws the same picture, pixel for pixel: only clips
// shrink, never the draws themselves.
//
// Room is kept from frame to frame; a steady frame allocates nothing.
class SdlFrameQueue {
  public:
    struct Draw {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        int firstVertex = 0, vertexCount = 0;
        int firstIndex = 0, indexCount = 0;
        PixelRect clip;
        bool listed = false;  // to be listed among the calls made, when they are recorded
        bool gone = false;    // it changes no pixel
    };

    // A draw of `vertices` (`indices` counting from the first of them), within `clip`.
    void add(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices, int vertexCount,
             const int* indices, int indexCount, const PixelRect& clip, bool listed);
    // Takes out what does not show in a target of `width` x `height` pixels and narrows each
    // clip to the target; true when the target must still be cleared before the draws.
    bool settle(int width, int height);
    // Whether `d`, settled, must be clipped to draw only its clip.
    bool needsClip(const Draw& d) const;

    const std::vector<Draw>& draws() const { return draws_; }
    const SDL_Vertex* vertices(const Draw& d) const { return vertices_.data() + d.firstVertex; }
    const int* indices(const Draw& d) const { return indices_.data() + d.firstIndex; }
    bool empty() const { return draws_.empty(); }
    void clear();

  private:
    // The pixels `d` may change, and, for a cover, those it surely fills.
    PixelRect reach(const Draw& d) const;
    bool filled(const Draw& d, PixelRect& out) const;
    void cut(Draw& d, const PixelRect& cover) const;

    std::vector<Draw> draws_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<PixelRect> covers_;
    std::vector<int> coverAt_;  // the draw each cover is
};

}  // namespace eng
