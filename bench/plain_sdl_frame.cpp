/*
 * Replays a recorded list of draw calls through SDL's own renderer functions, setting target, clip
 * and blend mode from each call's fields rather than relying on what the renderer held before.
 * Presenting is a separate step on top of the replay, and the wait for completion is left to the
 * caller, who decides whether a timing includes it.
 */
#include "bench/plain_sdl_frame.h"

void replayDrawCalls(SDL_Renderer* renderer, const eng::SdlDrawList& list) {
    SDL_Texture* target = nullptr;
    SDL_SetRenderTarget(renderer, nullptr);
    for (const eng::SdlDrawCall& call : list) {
        // Switches only on a change: for targets null, A, A, null it switches twice, on entering A
        // and on leaving it.
        if (call.target != target) {
            SDL_SetRenderTarget(renderer, call.target);
            target = call.target;
        }
        // Set after the target, because SDL keeps a separate clip for a texture target and
        // switching would replace it.
        SDL_RenderSetClipRect(renderer, call.clipped ? &call.clip : nullptr);
        switch (call.kind) {
            case eng::SdlDrawCall::Kind::Clear:
            case eng::SdlDrawCall::Kind::Fill:
                SDL_SetRenderDrawBlendMode(renderer, call.blend);
                SDL_SetRenderDrawColor(renderer, call.colour.r, call.colour.g, call.colour.b,
                                       call.colour.a);
                if (call.kind == eng::SdlDrawCall::Kind::Clear) {
                    SDL_RenderClear(renderer);
                } else {
                    SDL_RenderFillRectF(renderer, &call.rect);
                }
                break;
            case eng::SdlDrawCall::Kind::Geometry:
                // SDL blends textured geometry by the texture's mode and untextured geometry by
                // the renderer's draw mode.
                if (call.texture) {
                    SDL_SetTextureBlendMode(call.texture, call.blend);
                } else {
                    SDL_SetRenderDrawBlendMode(renderer, call.blend);
                }
                SDL_RenderGeometry(renderer, call.texture, call.vertices.data(),
                                   static_cast<int>(call.vertices.size()), call.indices.data(),
                                   static_cast<int>(call.indices.size()));
                break;
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    if (target) SDL_SetRenderTarget(renderer, nullptr);
}

void drawPlainSdlFrame(SDL_Renderer* renderer, const eng::SdlDrawList& list) {
    replayDrawCalls(renderer, list);
    SDL_RenderPresent(renderer);
}

void finishDrawing(SDL_Renderer* renderer) {
    // Reading a pixel back cannot happen before the drawing it reads is done.
    SDL_Rect one{0, 0, 1, 1};
    Uint32 pixel = 0;
    // The pitch of 4 is one RGBA32 pixel's bytes; the value read is discarded.
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}
