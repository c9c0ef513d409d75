#pragma once

#include <string>

#include "engine/geometry.h"

namespace eng {

class AssetFolder;
class Media;
class Trace;
class WorkerPool;

// Measures text in the asset folder's fonts. The first text a font measures traces the font
// as loaded; the first it cannot measure, as missing.
class Fonts {
  public:
    Fonts(Media& media, const AssetFolder& assets, Trace& trace, WorkerPool& workers)
        : media_(media), assets_(assets), trace_(trace), workers_(workers) {}

    // Zero when the font cannot be used.
    Size measure(const std::string& fontFile, float size, const std::string& text);
    // Opens `fontFile` on a helper thread, while the main thread goes on, so that the first
    // text in it does not wait for the opening; nothing where there are no helpers, and
    // nothing is traced (the first text traces the font).
    void openAhead(const std::string& fontFile);

  private:
    Media& media_;
    const AssetFolder& assets_;
    Trace& trace_;
    WorkerPool& workers_;
};

}  // namespace eng
