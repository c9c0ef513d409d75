#include "bench/plain_sdl_frame.h"

void drawPlainSdlFrame(SDL_Renderer* renderer, const eng::SdlDrawList& list) {
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const eng::SdlDrawCall& call : list) {
        if (call.texture) {
            SDL_SetTextureBlendMode(call.texture, call.blend);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, call.blend);
        }
        SDL_RenderGeometry(renderer, call.texture, call.vertices.data(),
                           static_cast<int>(call.vertices.size()), call.indices.data(),
                           static_cast<int>(call.indices.size()));
    }
    SDL_RenderPresent(renderer);
}

void finishDrawing(SDL_Renderer* renderer) {
    // Reading a pixel back cannot happen before the drawing it reads is done.
    SDL_Rect one{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}
