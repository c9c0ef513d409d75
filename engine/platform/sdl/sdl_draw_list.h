#pragma once

// For the backend and the benchmarks only: it speaks in SDL's types.
#include <SDL.h>

#include <vector>

namespace eng {

// One SDL_RenderGeometry call a frame made into the window, as the renderer handed it to SDL:
// plain SDL drawing this list draws the same picture.
struct SdlDrawCall {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

using SdlDrawList = std::vector<SdlDrawCall>;

}  // namespace eng
