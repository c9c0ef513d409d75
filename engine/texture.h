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

// A picture as the scene graph uses it. An empty one (size 0) stands in for a file that is
// missing or cannot be decoded. The renderer keeps its GPU copy in `backendHandle`.
class Texture {
  public:
    Texture(std::string name, Image image) : name_(std::move(name)), image_(std::move(image)) {}
    ~Texture();

    const std::string& name() const { return name_; }
    int width() const { return image_.width; }
    int height() const { return image_.height; }
    const Image& image() const { return image_; }
    bool empty() const { return image_.empty(); }

    // Owned by the renderer that set it; released through the deleter when the texture goes.
    void setBackendHandle(void* handle, void (*deleter)(void*));
    void* backendHandle() const { return handle_; }

  private:
    std::string name_;
    Image image_;
    void* handle_ = nullptr;
    void (*deleter_)(void*) = nullptr;
};

}  // namespace eng
