#pragma once

// The renderer's own header, for the backend's sources only: it speaks in SDL's types.
#include <SDL.h>

namespace eng {

// The blend a particle file asks for with its two GL blend factors (770 = source alpha,
// 1 = one, ...). Alpha is composed as "source over" with the same destination factor so
// off-screen targets keep a sensible coverage. Unknown factors fall back to normal blending.
SDL_BlendMode blendModeFromGlFactors(int source, int destination);

// Lowers the destination alpha by the brush's alpha and keeps the destination colour.
SDL_BlendMode eraseBlendMode();

// "Source over" for pictures whose colours are already multiplied by their alpha.
SDL_BlendMode premultipliedBlendMode();

}  // namespace eng
