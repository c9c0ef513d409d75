#include "engine/texture_cache.h"

#include "engine/asset_folder.h"
#include "engine/interfaces/media.h"
#include "engine/trace.h"
#include "engine/worker_pool.h"

namespace eng {

std::shared_ptr<Texture> TextureCache::get(const std::string& file) {
    // No file asked for is an empty sprite, not a missing picture.
    if (file.empty()) return std::make_shared<Texture>(file, Image{});
    if (auto it = textures_.find(file); it != textures_.end()) return it->second;
    if (auto it = ahead_.find(file); it != ahead_.end()) {
        Image image = std::move(it->second);
        ahead_.erase(it);
        return adopt(file, std::move(image));
    }
    if (picturesOnlyMeasured_) return measure(file);
    return adopt(file, media_.decodeImage(assets_.path(file)));
}

std::shared_ptr<Texture> TextureCache::measure(const std::string& file) {
    const Size size = media_.pictureSize(assets_.path(file));
    if (size.width <= 0 || size.height <= 0) return adopt(file, Image{});
    trace_.assetLoaded(file);
    auto texture =
        Texture::measured(file, static_cast<int>(size.width), static_cast<int>(size.height));
    textures_.emplace(file, texture);
    return texture;
}

std::shared_ptr<Texture> TextureCache::adopt(const std::string& file, Image image) {
    std::shared_ptr<Texture> texture;
    if (image.empty()) {
        trace_.emit(TraceEvent("missing-asset").str("file", file));
        const Size size = assets_.manifest().pictureSize(file);
        texture =
            Texture::placeholder(file, static_cast<int>(size.width), static_cast<int>(size.height));
    } else {
        trace_.assetLoaded(file);
        texture = std::make_shared<Texture>(file, std::move(image), Texture::Source::AssetFile);
    }
    textures_.emplace(file, texture);
    return texture;
}

void TextureCache::preload(const std::vector<std::string>& files) {
    if (picturesOnlyMeasured_) return;  // measuring on first use costs next to nothing
    std::vector<std::string> wanted;
    for (const std::string& file : files) {
        if (file.empty() || textures_.contains(file) || ahead_.contains(file)) continue;
        ahead_.emplace(file, Image{});
        wanted.push_back(file);
    }
    std::vector<std::string> paths;
    paths.reserve(wanted.size());
    for (const std::string& file : wanted) paths.push_back(assets_.path(file));
    std::vector<Image> decoded(wanted.size());
    workers_.run(wanted.size(), [&](std::size_t i) {
        try {
            decoded[i] = media_.decodeImage(paths[i]);
        } catch (...) {
            decoded[i] = {};  // a picture too big to hold is as good as missing
        }
    });
    for (std::size_t i = 0; i < wanted.size(); ++i) ahead_[wanted[i]] = std::move(decoded[i]);
}

std::vector<std::string> TextureCache::files() const {
    std::vector<std::string> out;
    out.reserve(textures_.size() + ahead_.size());
    for (const auto& [file, texture] : textures_) out.push_back(file);
    for (const auto& [file, image] : ahead_) out.push_back(file);
    return out;
}

void TextureCache::purge() {
    textures_.clear();
    ahead_.clear();
    trace_.emit(TraceEvent("textures-purged"));
}

}  // namespace eng
