#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "engine/pixel_bytes.h"

namespace eng {

// A decoded picture: RGBA8, rows top to bottom as files store them.
struct Image {
    int width = 0;
    int height = 0;
    PixelBytes rgba;

    bool empty() const { return width <= 0 || height <= 0; }
};

// Which of a picture's pixels show, so that a renderer fills only those and blends only where
// a pixel is not opaque. Pixels are counted x right and y down from the top-left, as files
// store them; a range includes its first and excludes its last.
struct PixelCoverage {
    // The box of every pixel that is not fully transparent; empty when none is.
    int left = 0, top = 0, right = 0, bottom = 0;
    // The longest run of rows opaque from edge to edge; empty when there is none.
    int opaqueTop = 0, opaqueBottom = 0;

    bool nothingShows() const { return right <= left || bottom <= top; }
    bool hasOpaqueRows() const { return opaqueBottom > opaqueTop; }
    // Every pixel of a picture `height` rows high is opaque.
    bool allOpaque(int height) const { return opaqueTop == 0 && opaqueBottom == height; }
};

// What a picture file says of itself without being decoded: its size, and whether none of its
// pixels can be transparent.
struct PictureFacts {
    Size size;
    bool opaque = false;
};

// A picture as the scene graph uses it. An empty one (no pixels) stands in for a file that is
// missing or cannot be decoded; it keeps the size the picture was meant to have, so what is
// laid out and touched by its box still is. The renderer keeps its GPU copy in
// `backendHandle`.
//
// A picture from an asset file can be decoded again, so it may hold neither pixels nor a GPU
// copy, only its size: it is measured when the game asks for it, its pixels come when it is
// about to be drawn, and once a renderer has its own copy they go (releasePixels). Everything
// here belongs to the main thread.
class Texture {
  public:
    enum class Source { Memory, AssetFile };
    Texture(std::string name, Image image, Source source = Source::Memory);
    // No pixels, but a size.
    static std::shared_ptr<Texture> placeholder(std::string name, int width, int height);
    // The asset file `name`, measured but not decoded: its pixels come when a renderer asks.
    static std::shared_ptr<Texture> measured(std::string name, int width, int height,
                                             bool opaque = false);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The bytes of its pixels, decoded or on the GPU (four a pixel).
    std::size_t byteSize() const {
        return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
    }
    // Nothing to draw, ever: no pixels, and none to be decoded again.
    bool empty() const { return !hasPixels() && !fromAssetFile(); }
    // The pixels, until they are released: then an empty image (the size above stays).
    const Image& image() const { return image_; }
    bool hasPixels() const { return !image_.empty(); }
    // Known to have no transparent pixel, from its file or from its pixels: drawn whole at
    // full opacity, it hides everything beneath it.
    bool opaque() const { return opaque_ || (coverage_ && coverage_->allOpaque(height_)); }
    // Which of its pixels show, once measured where they were decoded; it stays when the
    // pixels go.
    const std::optional<PixelCoverage>& coverage() const { return coverage_; }
    void setCoverage(const PixelCoverage& coverage) { coverage_ = coverage; }
    // A picture without pixels that the frame being drawn does not show (it lies under an
    // opaque picture): it is not decoded for that frame, and draws nothing in it.
    bool heldBack() const { return heldBack_; }
    void setHeldBack(bool held) { heldBack_ = held; }
    // True for a picture that can be decoded again from the asset file `name`.
    bool fromAssetFile() const { return source_ == Source::AssetFile; }
    void releasePixels() { image_ = Image{}; }
    // The pixels decoded for a picture from a file that held none (and has no GPU copy either:
    // then they are not taken). Pixels of another size
    // than the one measured (the file changed, or its rows are damaged and gave none) leave it
    // with nothing to draw, and nothing to decode again.
    void takePixels(Image image);
    // A picture from a file lets go of its pixels and its GPU copy; it is decoded again should
    // it be drawn again. Other pictures keep theirs: they could not be made again.
    void release();

    // Owned by the renderer that set it; released through the deleter when the texture goes.
    void setBackendHandle(void* handle, void (*deleter)(void*));
    void* backendHandle() const { return handle_; }

  private:
    std::string name_;
    Image image_;
    int width_ = 0;
    int height_ = 0;
    Source source_;
    bool opaque_ = false;
    std::optional<PixelCoverage> coverage_;
    bool heldBack_ = false;
    void* handle_ = nullptr;
    void (*deleter_)(void*) = nullptr;
};

}  // namespace eng
