#include "engine/fonts.h"

#include "engine/asset_folder.h"
#include "engine/interfaces/media.h"
#include "engine/trace.h"
#include "engine/worker_pool.h"

namespace eng {

Size Fonts::measure(const std::string& fontFile, float size, const std::string& text) {
    const Size measured = media_.measureText(assets_.path(fontFile), size, text);
    // A measured text proves the font file was opened; text that measures nothing proves it
    // cannot be used.
    if (measured.width > 0.0f) {
        trace_.assetLoaded(fontFile);
    } else if (text.find_first_not_of('\n') != std::string::npos) {
        trace_.assetMissing(fontFile);
    }
    return measured;
}

void Fonts::openAhead(const std::string& fontFile) {
    if (!workers_.hasHelpers()) return;
    workers_.post([&media = media_, path = assets_.path(fontFile)] { media.openFont(path); });
}

}  // namespace eng
