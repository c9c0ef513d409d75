/*
 * Shows a texture fetched by file name from the cache or handed in directly; size and name are
 * read from the current texture on each call, so they follow every change.
 */
#include "engine/sprite.h"

#include "engine/texture_cache.h"

namespace eng {

std::shared_ptr<Sprite> Sprite::create(TextureCache& textures, const std::string& file) {
    auto sprite = std::make_shared<Sprite>(textures);
    sprite->setImage(file);
    return sprite;
}

void Sprite::setImage(const std::string& file) {
    texture_ = textures_.get(file);
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
}

Size Sprite::contentSize() const {
    // Without a texture the size is a default Size.
    if (!texture_) return {};
    return {static_cast<float>(texture_->width()), static_cast<float>(texture_->height())};
}

std::string Sprite::imageName() const {
    return texture_ ? texture_->name() : std::string();
}

}  // namespace eng
