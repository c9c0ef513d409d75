/*
 * Answers a file name with a texture that is made once and then shared. A name is looked up in
 * textures_, then among the images decoded ahead, and then the file itself is measured or decoded,
 * as the engine is set up. Both adopt() and measure() end by storing a texture, so a file that
 * failed is remembered as a placeholder. A name is in one of the two maps at most.
 */
#include "engine/texture_cache.h"

#include "engine/engine.h"

namespace eng {

std::shared_ptr<Texture> TextureCache::get(const std::string& file) {
    // No file asked for is an empty sprite, not a missing picture.
    if (file.empty()) return std::make_shared<Texture>(file, Image{});
    if (auto it = textures_.find(file); it != textures_.end()) return it->second;
    if (auto it = ahead_.find(file); it != ahead_.end()) {
        Image image = std::move(it->second);
        // Goes before adopt() stores the name in textures_, or files() would list it twice.
        ahead_.erase(it);
        return adopt(file, std::move(image));
    }
    Engine& e = Engine::current();
    if (e.picturesOnlyMeasured()) return measure(file);
    return adopt(file, e.media().decodeImage(e.assetPath(file)));
}

std::shared_ptr<Texture> TextureCache::measure(const std::string& file) {
    Engine& e = Engine::current();
    const Size size = e.media().pictureSize(e.assetPath(file));
    // An empty image sends adopt() down its missing-file path, so the size then comes from the
    // manifest.
    if (size.width <= 0 || size.height <= 0) return adopt(file, Image{});
    e.trace().assetLoaded(file);
    auto texture =
        Texture::measured(file, static_cast<int>(size.width), static_cast<int>(size.height));
    textures_.emplace(file, texture);
    return texture;
}

std::shared_ptr<Texture> TextureCache::adopt(const std::string& file, Image image) {
    Engine& e = Engine::current();
    std::shared_ptr<Texture> texture;
    if (image.empty()) {
        e.trace().emit(TraceEvent("missing-asset").str("file", file));
        const Size size = e.manifest().pictureSize(file);
        texture =
            Texture::placeholder(file, static_cast<int>(size.width), static_cast<int>(size.height));
    } else {
        e.trace().assetLoaded(file);
        texture = std::make_shared<Texture>(file, std::move(image), Texture::Source::AssetFile);
    }
    textures_.emplace(file, texture);
    return texture;
}

void TextureCache::preload(const std::vector<std::string>& files) {
    Engine& e = Engine::current();
    if (e.picturesOnlyMeasured()) return;  // measuring on first use costs next to nothing
    std::vector<std::string> wanted;
    for (const std::string& file : files) {
        if (file.empty() || textures_.contains(file) || ahead_.contains(file)) continue;
        // The empty entry claims the name, so a file listed twice in one batch is decoded once.
        ahead_.emplace(file, Image{});
        wanted.push_back(file);
    }
    std::vector<std::string> paths;
    paths.reserve(wanted.size());
    for (const std::string& file : wanted) paths.push_back(e.assetPath(file));
    std::vector<Image> decoded(wanted.size());
    Media& media = e.media();
    // Each job touches just its own index of paths and decoded, so these need no lock; the maps
    // are changed by the calling thread, outside the jobs.
    e.workers().run(wanted.size(), [&](std::size_t i) {
        try {
            decoded[i] = media.decodeImage(paths[i]);
        } catch (...) {
            decoded[i] = {};  // a picture too big to hold is as good as missing
        }
    });
    // A failed decode waits here as an empty image until get() turns it into a placeholder and
    // traces it.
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
    if (Engine::exists()) trace().emit(TraceEvent("textures-purged"));
}

}  // namespace eng
