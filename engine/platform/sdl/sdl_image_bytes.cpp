#include "engine/platform/sdl/sdl_image_bytes.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/platform/sdl/png_decoder.h"

namespace eng {
namespace {

// SDL_image starts its format loaders lazily, unguarded: one decode through it at a time.
std::mutex& sdlImageLock() {
    static std::mutex lock;
    return lock;
}

Image decodeOtherFormat(const std::vector<std::uint8_t>& bytes) {
    const std::lock_guard<std::mutex> hold(sdlImageLock());
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return {};
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return {};
    Image image = imageFromSurface(loaded);
    SDL_FreeSurface(loaded);
    return image;
}

}  // namespace

Image imageFromSurface(SDL_Surface* surface) {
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
        std::memcpy(image.rgba.data() + row * static_cast<std::size_t>(y),
                    src + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch), row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

Image decodeImageBytes(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return {};
    if (isPng(bytes.data(), bytes.size())) return decodePng(bytes.data(), bytes.size());
    return decodeOtherFormat(bytes);
}

Image decodeImageFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return {};
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    if (size <= 0) return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return {};
    return decodeImageBytes(bytes);
}

}  // namespace eng
