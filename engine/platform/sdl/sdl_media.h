#pragma once

#include <memory>

#include "engine/interfaces/media.h"

namespace eng {

// Pictures through the PNG decoder on libpng and text through SDL_ttf; needs no window.
std::unique_ptr<Media> createSdlMedia();

}  // namespace eng
