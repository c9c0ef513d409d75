#pragma once

#include <string>

#include "engine/geometry.h"

namespace eng {

class AssetFolder;
class Media;
class Trace;

// Measures text in the asset folder's fonts. The first text a font measures traces the font
// as loaded; the first it cannot measure, as missing.
class Fonts {
  public:
    Fonts(Media& media, const AssetFolder& assets, Trace& trace)
        : media_(media), assets_(assets), trace_(trace) {}

    // Zero when the font cannot be used.
    Size measure(const std::string& fontFile, float size, const std::string& text);

  private:
    Media& media_;
    const AssetFolder& assets_;
    Trace& trace_;
};

}  // namespace eng
