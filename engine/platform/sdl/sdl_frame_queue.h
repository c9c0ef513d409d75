#pragma once

// The renderer's own header, for the backend's sources only: it speaks in SDL's types.
#include <SDL.h>

#include <vector>

#include "engine/platform/sdl/pixel_rect.h"

namespace eng {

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
