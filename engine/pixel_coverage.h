#pragma once

#include "engine/texture.h"

namespace eng {

// PixelCoverage, which of a picture's pixels show, is declared with the picture
// (engine/texture.h), which keeps it once measured.

// What of `image` shows; an empty image shows nothing.
PixelCoverage measureCoverage(const Image& image);

}  // namespace eng
