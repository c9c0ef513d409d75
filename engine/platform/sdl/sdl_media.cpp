#include "engine/platform/sdl/sdl_media.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/platform/sdl/sdl_image_bytes.h"
#include "engine/platform/sdl/sound_decoder.h"

namespace eng {
namespace {

// The lines of a text, each without the spaces that end it: a centred line is centred on its
// words, not on a space a writer left before the line break.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end - start);
        line.erase(line.find_last_not_of(" \t") + 1);
        lines.push_back(std::move(line));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

class SdlMedia : public Media {
  public:
    ~SdlMedia() override {
        for (auto& [key, font] : fonts_) {
            if (font) TTF_CloseFont(font);
        }
        if (ttfStarted_) TTF_Quit();
    }

    Image decodeImage(const std::string& path) override { return decodeImageFile(path); }

    Size pictureSize(const std::string& path) override { return pictureFileSize(path); }

    Image decodeImageBytes(const std::vector<std::uint8_t>& bytes) override {
        return eng::decodeImageBytes(bytes);
    }

    bool decodesSound(const std::string& path) override {
        const std::optional<std::string> bytes = readSoundFile(path);
        return bytes && soundDecodes(soundBytes(*bytes), bytes->size());
    }

    Size measureText(const std::string& fontPath, float size, const std::string& text) override {
        TTF_Font* font = fontFor(fontPath, size);
        if (!font) return {};
        int widest = 0;
        const std::vector<std::string> lines = splitLines(text);
        for (const std::string& line : lines) {
            int w = 0, h = 0;
            if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) {
                widest = std::max(widest, w);
            }
        }
        return {static_cast<float>(widest),
                static_cast<float>(static_cast<int>(lines.size()) * TTF_FontLineSkip(font))};
    }

    Image renderText(const std::string& fontPath, float size, const std::string& text,
                     Color color) override {
        TTF_Font* font = fontFor(fontPath, size);
        if (!font) return {};
        const Size box = measureText(fontPath, size, text);
        Image out;
        out.width = static_cast<int>(box.width);
        out.height = static_cast<int>(box.height);
        if (out.empty()) return {};
        out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
        const SDL_Color ink{color.r, color.g, color.b, color.a};
        const int skip = TTF_FontLineSkip(font);
        int top = 0;
        for (const std::string& line : splitLines(text)) {
            if (!line.empty()) {
                if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), ink)) {
                    blitCentred(imageFromSurface(s), out, top);
                    SDL_FreeSurface(s);
                }
            }
            top += skip;
        }
        return out;
    }

  private:
    static void blitCentred(const Image& line, Image& out, int top) {
        const int left = (out.width - line.width) / 2;
        for (int y = 0; y < line.height; ++y) {
            const int oy = top + y;
            if (oy < 0 || oy >= out.height) continue;
            for (int x = 0; x < line.width; ++x) {
                const int ox = left + x;
                if (ox < 0 || ox >= out.width) continue;
                const std::size_t from = (static_cast<std::size_t>(y) * line.width + x) * 4;
                const std::size_t to = (static_cast<std::size_t>(oy) * out.width + ox) * 4;
                std::memcpy(out.rgba.data() + to, line.rgba.data() + from, 4);
            }
        }
    }

    TTF_Font* fontFor(const std::string& path, float size) {
        const int points = std::max(1, static_cast<int>(std::lround(size)));
        const auto key = std::make_pair(path, points);
        if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
        if (!ttfStarted_) {
            if (TTF_Init() != 0) return nullptr;
            ttfStarted_ = true;
        }
        // A font that does not open is remembered as such, not retried on every label.
        TTF_Font* font = TTF_OpenFont(path.c_str(), points);
        fonts_.emplace(key, font);
        return font;
    }

    bool ttfStarted_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace

std::unique_ptr<Media> createSdlMedia() {
    return std::make_unique<SdlMedia>();
}

}  // namespace eng
