#include "engine/platform/sdl/sdl_media.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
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
        for (auto& [path, open] : fonts_) {
            if (open.font) TTF_CloseFont(open.font);
        }
        if (ttfStarted_) TTF_Quit();
    }

    Image decodeImage(const std::string& path) override { return decodeImageFile(path); }

    PictureFacts measurePicture(const std::string& path) override { return pictureFileFacts(path); }

    Image decodeImageBytes(const std::vector<std::uint8_t>& bytes) override {
        return eng::decodeImageBytes(bytes);
    }

    bool decodesSound(const std::string& path) override {
        const std::optional<std::string> bytes = readSoundFile(path);
        return bytes && soundDecodes(soundBytes(*bytes), bytes->size());
    }

    void openFont(const std::string& fontPath) override {
        const std::lock_guard<std::mutex> hold(fontsMutex_);
        fontFor(fontPath, kFirstPoints);
        // A thread SDL did not start keeps SDL's state for it (the error of a font that did
        // not open) until it is let go of by hand.
        if (std::this_thread::get_id() != owner_) SDL_TLSCleanup();
    }

    Size measureText(const std::string& fontPath, float size, const std::string& text) override {
        const std::lock_guard<std::mutex> hold(fontsMutex_);
        return measure(fontPath, size, text);
    }

    Image renderText(const std::string& fontPath, float size, const std::string& text,
                     Color color) override {
        const std::lock_guard<std::mutex> hold(fontsMutex_);
        TTF_Font* font = fontFor(fontPath, size);
        if (!font) return {};
        const Size box = measure(fontPath, size, text);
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
    // The size a font is opened at before its first text sets the one it needs.
    static constexpr int kFirstPoints = 12;

    Size measure(const std::string& fontPath, float size, const std::string& text) {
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

    // Each font file is opened once and set to the size asked for; one that does not open is
    // remembered as such, not retried on every label. The caller holds fontsMutex_.
    TTF_Font* fontFor(const std::string& path, float size) {
        const int points = std::max(1, static_cast<int>(std::lround(size)));
        auto it = fonts_.find(path);
        if (it == fonts_.end()) {
            if (!ttfStarted_ && TTF_Init() == 0) ttfStarted_ = true;
            TTF_Font* font = ttfStarted_ ? TTF_OpenFont(path.c_str(), points) : nullptr;
            it = fonts_.emplace(path, OpenFont{font, points}).first;
        }
        OpenFont& open = it->second;
        if (open.font && open.points != points && TTF_SetFontSize(open.font, points) == 0) {
            open.points = points;
        }
        return open.points == points ? open.font : nullptr;
    }

    struct OpenFont {
        TTF_Font* font = nullptr;
        int points = 0;
    };
    const std::thread::id owner_ = std::this_thread::get_id();
    std::mutex fontsMutex_;
    bool ttfStarted_ = false;
    std::map<std::string, OpenFont> fonts_;
};

}  // namespace

std::unique_ptr<Media> createSdlMedia() {
    return std::make_unique<SdlMedia>();
}

}  // namespace eng
