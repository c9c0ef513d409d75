/*
 * Tells whether an asset file can be used by loading it for real, and gives a short reason when it
 * cannot. AssetProbe::probe first rules out paths that name no regular file, then picks a check by
 * extension; each check reports failure through fail(). The probe holds on to the media and the
 * font engine it has started, so one probe serves many files.
 */
#include "engine/platform/sdl/sdl_asset_probe.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

#include "engine/file_bytes.h"
#include "engine/interfaces/media.h"
#include "engine/particle_system.h"
#include "engine/platform/sdl/sdl_image_bytes.h"
#include "engine/platform/sdl/sdl_media.h"
#include "engine/platform/sdl/sound_decoder.h"
#include "engine/png_check.h"

namespace eng {

namespace {

// Gives "png" for "a/B.PNG" and an empty string for a path without a dot, which matches no known
// kind.
std::string lowerExtension(const std::string& path) {
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos) return {};
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// Always false, so a caller can give its reason and return in one statement; a null `why` drops
// the reason.
bool fail(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return false;
}

bool probePicture(const std::string& path, std::string* why, Size* size) {
    const std::optional<std::string> bytes = readRegularFile(path, kLargestPictureFile);
    if (!bytes) return fail(why, "too large to be a picture, or unreadable");
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    // The check comes before the decoding because it can say what is wrong; decoding only yields
    // an empty image.
    const PngCheck check = checkPng(data, bytes->size());
    if (!check.ok) return fail(why, "not a decodable picture: " + check.why);
    const Image image = decodeImageBytes(data, bytes->size());
    if (image.empty()) return fail(why, "not a decodable picture");
    if (size) *size = {static_cast<float>(image.width), static_cast<float>(image.height)};
    return true;
}

bool probeSound(const std::string& path, std::string* why) {
    const std::optional<std::string> bytes = readSoundFile(path);
    if (!bytes) return fail(why, "too large to be a sound, or unreadable");
    std::string reason;
    if (!soundDecodes(soundBytes(*bytes), bytes->size(), &reason))
        return fail(why, "not a decodable sound: " + reason);
    return true;
}

}  // namespace

AssetProbe::AssetProbe() = default;

AssetProbe::~AssetProbe() {
    if (ttfOpened_) TTF_Quit();
}

bool AssetProbe::probe(const std::string& path, std::string* why, Size* pictureSize) {
    // c_str() would end at the NUL, so the font loader would open a different file from the one
    // named.
    if (path.find('\0') != std::string::npos) return fail(why, "a name with a NUL byte in it");
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    // With the error_code overload a failed lookup throws nothing; it too ends here as missing.
    if (!std::filesystem::exists(status)) return fail(why, "missing");
    if (!std::filesystem::is_regular_file(status))
        return fail(why, "not a file but a folder or a device");
    const std::string ext = lowerExtension(path);
    if (ext == "png") return probePicture(path, why, pictureSize);
    if (ext == "plist") return probeParticles(path, why);
    if (ext == "mp3") return probeSound(path, why);
    if (ext == "ttf") return probeFont(path, why);
    return fail(why, "unknown kind of asset");
}

bool AssetProbe::isPicture(const std::string& path) {
    return lowerExtension(path) == "png";
}

bool AssetProbe::probeParticles(const std::string& path, std::string* why) {
    // Made only when the first particle file is probed, and reused for the next ones.
    if (!media_) media_ = createSdlMedia();
    const ParticleConfig config = loadParticleConfig(path, *media_);
    if (!config.valid()) return fail(why, "not a particle file (no particles)");
    if (config.textureImage.empty() && config.textureFileName.empty()) {
        return fail(why, "particle file without a usable picture");
    }
    return true;
}

// Opens the font at 35 points and measures a sample text, so a font that loads but gives the text
// no width or height fails too. A failed start of the engine is remembered in `ttfFailed_` and not
// tried again by this probe.
bool AssetProbe::probeFont(const std::string& path, std::string* why) {
    if (!ttfOpened_ && !ttfFailed_) {
        // Someone else's font engine is used as it is, and left running.
        if (TTF_WasInit() == 0) {
            ttfOpened_ = TTF_Init() == 0;
            ttfFailed_ = !ttfOpened_;
        }
    }
    if (ttfFailed_) return fail(why, std::string("no font engine: ") + TTF_GetError());
    TTF_Font* font = TTF_OpenFont(path.c_str(), 35);
    int width = 0, height = 0;
    const bool measured = font && TTF_SizeUTF8(font, "Tap to Eat...", &width, &height) == 0 &&
                          width > 0 && height > 0;
    std::string error = font ? "font draws no text" : std::string("not a font: ") + TTF_GetError();
    if (font) TTF_CloseFont(font);
    return measured ? true : fail(why, error);
}

bool probeAsset(const std::string& path, std::string* why, Size* pictureSize) {
    AssetProbe probe;
    return probe.probe(path, why, pictureSize);
}

}  // namespace eng
