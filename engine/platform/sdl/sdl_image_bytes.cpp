#include "engine/platform/sdl/sdl_image_bytes.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/png_check.h"

namespace eng {

Image decodeImageBytes(const std::uint8_t* bytes, std::size_t size) {
    // SDL_image's reader ignores a short read, so bytes cut inside a chunk would keep libpng
    // reading the same stale buffer for ever: only checked bytes reach it.
    if (size > kLargestPictureFile || !checkPng(bytes, size).ok) return {};
    SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    if (!rw) return {};
    SDL_Surface* loaded = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    if (!loaded) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return {};
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.rgba.data() + y * row, src + static_cast<std::size_t>(y) * rgba->pitch,
                    row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace eng
