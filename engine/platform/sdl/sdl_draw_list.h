#pragma once

// For the backend and the benchmarks only: it speaks in SDL's types.
#include <SDL.h>

#include <vector>

namespace eng {

// One drawing call of a frame, as the renderer hands it to SDL: plain SDL making the calls of
// a list in order draws the same picture. A ripple's own picture is part of the list: the
// calls drawing into it (its children's) name it as their target.
struct SdlDrawCall {
    enum class Kind { Clear, Fill, Geometry };
    Kind kind = Kind::Geometry;
    SDL_Texture* target = nullptr;  // null: the window
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_Color colour{0, 0, 0, 0};  // of a clear or a fill
    SDL_FRect rect{0, 0, 0, 0};    // of a fill
    SDL_Texture* texture = nullptr;
    bool clipped = false;  // a geometry call drawing only what lies within `clip`
    SDL_Rect clip{0, 0, 0, 0};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

using SdlDrawList = std::vector<SdlDrawCall>;

// A frame's calls twice: those the renderer made, and those drawing the same picture the plain
// way, a clear and then every picture whole and blended (what is drawn into a ripple's picture,
// and the ripple itself, as made).
struct SdlFrameRecording {
    SdlDrawList made;
    SdlDrawList plain;
};

}  // namespace eng
