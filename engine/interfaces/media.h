#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/texture.h"

namespace eng {

// File decoding that needs a real library but no window: pictures, sounds and text. The
// picture decoders may be called from several threads at once (the helper threads), and
// openFont from a helper while the main thread does anything else; the rest belongs to the
// main thread.
class Media {
  public:
    virtual ~Media() = default;
    // Empty image when the file is missing or not a picture.
    virtual Image decodeImage(const std::string& path) = 0;
    // The size decodeImage would give, found as cheaply as the platform can (zero when the
    // file is missing or not a picture the platform takes), and whether the file says that
    // none of its pixels can be transparent (here, never).
    virtual PictureFacts measurePicture(const std::string& path) {
        const Image image = decodeImage(path);
        return {{static_cast<float>(image.width), static_cast<float>(image.height)}, false};
    }
    // A picture file held in memory (a PNG); empty when the bytes are not a picture.
    virtual Image decodeImageBytes(const std::vector<std::uint8_t>& bytes) = 0;
    // Whether a sound file holds audio the platform can play: it is there and decodes whole,
    // as the platform would decode it to play it.
    virtual bool decodesSound(const std::string& path) = 0;
    // Opens the font file ahead of its first text, so that no text waits for it; a font that
    // does not open stays unusable, as its text would find.
    virtual void openFont(const std::string& fontPath) { (void)fontPath; }
    // Measured size of `text` (lines split at '\n', centred); zero when the font is unusable.
    virtual Size measureText(const std::string& fontPath, float size, const std::string& text) = 0;
    virtual Image renderText(const std::string& fontPath, float size, const std::string& text,
                             Color color) = 0;
};

}  // namespace eng
