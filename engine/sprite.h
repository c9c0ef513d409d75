#pragma once

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/texture.h"

namespace eng {

class TextureCache;

// A picture from the texture cache. Its content size is the picture's natural size in pixels.
class Sprite : public Node {
  public:
    // The cache outlives the sprite.
    explicit Sprite(TextureCache& textures) : textures_(textures) {}
    static std::shared_ptr<Sprite> create(TextureCache& textures, const std::string& file);

    // Changes the picture, and the size with it.
    void setImage(const std::string& file);
    void setTexture(std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    Size contentSize() const override;
    const char* kindName() const override { return "sprite"; }
    Content content() const override { return Content::Picture; }
    std::string imageName() const override;

  private:
    TextureCache& textures_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace eng
