/*
 * Translates pairs of GL blend factors into SDL blend modes through a lookup table, and composes
 * two fixed modes for erasing and for premultiplied pictures. The functions keep no state and
 * touch no renderer.
 */
#include "engine/platform/sdl/sdl_blend.h"

#include <optional>

namespace eng {

namespace {

struct GlFactor {
    int gl;
    SDL_BlendFactor sdl;
};

constexpr GlFactor kGlFactors[] = {
    {0, SDL_BLENDFACTOR_ZERO},           {1, SDL_BLENDFACTOR_ONE},
    {0x0300, SDL_BLENDFACTOR_SRC_COLOR}, {0x0301, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR},
    {0x0302, SDL_BLENDFACTOR_SRC_ALPHA}, {0x0303, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA},
    {0x0304, SDL_BLENDFACTOR_DST_ALPHA}, {0x0305, SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA},
    {0x0306, SDL_BLENDFACTOR_DST_COLOR}, {0x0307, SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR},
};

// Empty for an unknown number, since SDL_BLENDFACTOR_ZERO is itself a valid answer.
std::optional<SDL_BlendFactor> factorFromGl(int gl) {
    for (const GlFactor& f : kGlFactors) {
        if (f.gl == gl) return f.sdl;
    }
    return std::nullopt;
}

}  // namespace

SDL_BlendMode blendModeFromGlFactors(int source, int destination) {
    auto src = factorFromGl(source);
    auto dst = factorFromGl(destination);
    if (!src || !dst) return SDL_BLENDMODE_BLEND;
    // This pair is ordinary alpha blending, so the built-in mode serves; composed modes depend on
    // the renderer's support.
    if (source == 0x0302 && destination == 0x0303) return SDL_BLENDMODE_BLEND;
    return SDL_ComposeCustomBlendMode(*src, *dst, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, *dst,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode eraseBlendMode() {
    // Brush alpha 0.25 over destination alpha 0.8 leaves 0.8 * (1 - 0.25) = 0.6.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode premultipliedBlendMode() {
    // The source factor is one because alpha is already in the colours; applying it again would
    // darken translucent edges.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace eng
