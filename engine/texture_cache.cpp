#include "engine/texture_cache.h"

#include "engine/engine.h"

namespace eng {

std::shared_ptr<Texture> TextureCache::get(const std::string& file) {
    // No file asked for is an empty sprite, not a missing picture.
    if (file.empty()) return std::make_shared<Texture>(file, Image{});
    if (auto it = textures_.find(file); it != textures_.end()) return it->second;
    Engine& e = Engine::current();
    Image image = e.media().decodeImage(e.assetPath(file));
    if (image.empty()) {
        image = {};
        e.trace().emit(TraceEvent("missing-asset").str("file", file));
    } else {
        e.trace().assetLoaded(file);
    }
    auto texture = std::make_shared<Texture>(file, std::move(image));
    textures_.emplace(file, texture);
    return texture;
}

std::vector<std::string> TextureCache::files() const {
    std::vector<std::string> out;
    out.reserve(textures_.size());
    for (const auto& [file, texture] : textures_) out.push_back(file);
    return out;
}

void TextureCache::purge() {
    textures_.clear();
    if (Engine::exists()) trace().emit(TraceEvent("textures-purged"));
}

}  // namespace eng
