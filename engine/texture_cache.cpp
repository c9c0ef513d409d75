#include "engine/texture_cache.h"

#include "engine/engine.h"

namespace eng {

std::shared_ptr<Texture> TextureCache::get(const std::string& file) {
    // No file asked for is an empty sprite, not a missing picture.
    if (file.empty()) return std::make_shared<Texture>(file, Image{});
    if (auto it = textures_.find(file); it != textures_.end()) return it->second;
    Engine& e = Engine::current();
    Image image = e.media().decodeImage(e.assetPath(file));
    std::shared_ptr<Texture> texture;
    if (image.empty()) {
        e.trace().emit(TraceEvent("missing-asset").str("file", file));
        const Size size = e.manifest().pictureSize(file);
        texture =
            Texture::placeholder(file, static_cast<int>(size.width), static_cast<int>(size.height));
    } else {
        e.trace().assetLoaded(file);
        texture = std::make_shared<Texture>(file, std::move(image));
    }
    textures_.emplace(file, texture);
    return texture;
}

void TextureCache::purge() {
    textures_.clear();
    if (Engine::exists()) trace().emit(TraceEvent("textures-purged"));
}

}  // namespace eng
