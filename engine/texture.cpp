/*
 * Moves a picture between three states: known by size only, holding decoded pixels, holding a GPU
 * copy. One from an asset file can drop both and take pixels again, its size unchanged; release()
 * leaves one from memory alone.
 */
#include "engine/texture.h"

namespace eng {

// The size is read from the member image_, as the parameter has been moved from; image_ must stay
// declared before width_ and height_.
Texture::Texture(std::string name, Image image, Source source)
    : name_(std::move(name)),
      image_(std::move(image)),
      width_(image_.empty() ? 0 : image_.width),
      height_(image_.empty() ? 0 : image_.height),
      source_(source) {}

std::shared_ptr<Texture> Texture::placeholder(std::string name, int width, int height) {
    auto texture = std::make_shared<Texture>(std::move(name), Image{});
    texture->width_ = width;
    texture->height_ = height;
    return texture;
}

std::shared_ptr<Texture> Texture::measured(std::string name, int width, int height, bool opaque) {
    auto texture = std::make_shared<Texture>(std::move(name), Image{}, Source::AssetFile);
    texture->width_ = width;
    texture->height_ = height;
    texture->opaque_ = opaque;
    return texture;
}

Texture::~Texture() {
    if (handle_ && deleter_) deleter_(handle_);
}

void Texture::takePixels(Image image) {
    if (!fromAssetFile() || hasPixels() || handle_) return;
    if (image.width == width_ && image.height == height_) {
        image_ = std::move(image);
    } else {
        // Without pixels and no longer an asset file, the texture is now empty(), and later calls
        // stop at the first check.
        source_ = Source::Memory;
    }
}

void Texture::release() {
    if (!fromAssetFile()) return;
    image_ = Image{};
    setBackendHandle(nullptr, nullptr);
}

void Texture::setBackendHandle(void* handle, void (*deleter)(void*)) {
    // Setting the same handle again must not free it, so only a different one releases the old
    // copy.
    if (handle_ && deleter_ && handle_ != handle) deleter_(handle_);
    handle_ = handle;
    deleter_ = deleter;
}

}  // namespace eng
