#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// A decoded picture: RGBA8, rows top to bottom as files store them.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
};

// A picture as the scene graph uses it. An empty one (no pixels) stands in for a file that is
// missing or cannot be decoded; it keeps the size the picture was meant to have, so what is
// laid out and touched by its box still is. The renderer keeps its GPU copy in
// `backendHandle`.
class Texture {
  public:
    Texture(std::string name, Image image)
        : name_(std::move(name)),
          image_(std::move(image)),
          width_(image_.width),
          height_(image_.height) {}
    // No pixels, but a size.
    static std::shared_ptr<Texture> placeholder(std::string name, int width, int height);
    ~Texture();

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const Image& image() const { return image_; }
    bool empty() const { return image_.empty(); }

    // Owned by the renderer that set it; released through the deleter when the texture goes.
    void setBackendHandle(void* handle, void (*deleter)(void*));
    void* backendHandle() const { return handle_; }

  private:
    std::string name_;
    Image image_;
    int width_ = 0;
    int height_ = 0;
    void* handle_ = nullptr;
    void (*deleter_)(void*) = nullptr;
};

}  // namespace eng
