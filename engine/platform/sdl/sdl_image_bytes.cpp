/*
 * Reads PNG files and SDL surfaces into tightly packed RGBA8 images. Bytes from a file pass a size
 * limit and a check before decoding, and a failure comes back as an empty result rather than an
 * error.
 */
#include "engine/platform/sdl/sdl_image_bytes.h"

#include <SDL.h>

#include <cstring>
#include <optional>

#include "engine/file_bytes.h"
#include "engine/platform/sdl/png_decoder.h"
#include "engine/png_check.h"

namespace eng {

Image imageFromSurface(SDL_Surface* surface) {
    // The conversion makes a new surface, freed below; the one passed in stays the caller's.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return {};
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    image.rgba = PixelBytes::forOverwrite(row * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // Row by row, as the surface may pad its rows: one 3 pixels wide is copied as 12 bytes
        // even where its pitch is 16.
        std::memcpy(image.rgba.data() + row * static_cast<std::size_t>(y),
                    src + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch), row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

Image decodeImageBytes(const std::uint8_t* bytes, std::size_t size) {
    // Only checked bytes reach the decoder: a file cut short, damaged or too large is refused
    // before any pixels are allocated for it.
    if (size > kLargestPictureFile || !checkPng(bytes, size).ok) return {};
    return decodePng(bytes, size);
}

PictureFacts pictureFileFacts(const std::string& path) {
    const std::optional<std::string> bytes = readRegularFile(path, kLargestPictureFile);
    if (!bytes) return {};
    // The check alone gives the size and opacity, so measuring a picture never allocates its
    // pixels.
    const PngCheck check =
        checkPng(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
    if (!check.ok) return {};
    return {{static_cast<float>(check.width), static_cast<float>(check.height)}, check.opaque};
}

Image decodeImageFile(const std::string& path) {
    const std::optional<std::string> bytes = readRegularFile(path, kLargestPictureFile);
    if (!bytes) return {};
    return decodeImageBytes(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
}

}  // namespace eng
