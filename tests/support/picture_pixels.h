#pragma once

// The pixels of a picture file, read once with SDL_image, and where they land on the scene
// when a sprite shows the picture.

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/node.h"

namespace harness {

class PicturePixels {
  public:
    // Empty when the file cannot be read.
    explicit PicturePixels(const std::string& file) {
        if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
            if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)) {
                width_ = rgba->w;
                height_ = rgba->h;
                pixels_.resize(static_cast<std::size_t>(width_) * height_);
                for (int y = 0; y < height_; ++y) {
                    const auto* row =
                        static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
                    for (int x = 0; x < width_; ++x)
                        pixels_[static_cast<std::size_t>(y) * width_ + x] = {
                            row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
                }
                SDL_FreeSurface(rgba);
            }
            SDL_FreeSurface(loaded);
        }
    }

    // One picture per file for the whole test program.
    static const PicturePixels& of(const std::string& file) {
        static std::map<std::string, std::unique_ptr<PicturePixels>> known;
        auto& slot = known[file];
        if (!slot) slot = std::make_unique<PicturePixels>(file);
        return *slot;
    }

    bool empty() const { return pixels_.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }
    // Pixel (x, y), counted from the top left; transparent outside the picture.
    eng::Color at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return eng::kTransparent;
        return pixels_[static_cast<std::size_t>(y) * width_ + x];
    }
    static bool opaque(eng::Color c) { return c.a >= 128; }

    // The middle of pixel (x, y) in a sprite's content coordinates (y up).
    eng::Vec2 contentPoint(int x, int y) const {
        return {static_cast<float>(x) + 0.5f, static_cast<float>(height_ - y) - 0.5f};
    }
    // The pixel under a content point (y up).
    eng::Color atContent(eng::Vec2 p) const {
        return at(static_cast<int>(std::floor(p.x)),
                  height_ - 1 - static_cast<int>(std::floor(p.y)));
    }

    // Where the opaque pixels land on the scene when `sprite` shows this picture.
    std::vector<eng::Vec2> opaqueOnScene(const eng::Node& sprite) const {
        const eng::Affine toScene = sprite.nodeToWorld();
        std::vector<eng::Vec2> out;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (opaque(at(x, y))) out.push_back(toScene.apply(contentPoint(x, y)));
        return out;
    }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<eng::Color> pixels_;
};

}  // namespace harness
