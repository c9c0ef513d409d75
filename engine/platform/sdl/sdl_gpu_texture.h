#pragma once

// The renderer's own header, for the backend's sources only: it speaks in SDL's types.
#include <SDL.h>

#include <memory>
#include <optional>
#include <unordered_set>

#include "engine/pixel_coverage.h"

namespace eng {

struct GpuTextureSet;

// A texture on the GPU, owned by the engine object it belongs to (a picture or a canvas)
// through its backend handle. The set of the renderer that made it tracks it, so that a
// renderer going first destroys its textures and a handle outliving it only frees itself.
struct GpuTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::weak_ptr<GpuTextureSet> owner;
    // Which of a picture's pixels show; none for a canvas, whose pixels change.
    std::optional<PixelCoverage> coverage;
};

struct GpuTextureSet {
    std::unordered_set<GpuTexture*> live;

    // Wraps `texture` in a handle tracked by this set.
    GpuTexture* adopt(const std::shared_ptr<GpuTextureSet>& self, SDL_Texture* texture, int width,
                      int height);
    // Destroys every texture still tracked; their handles stay valid and empty.
    void destroyAll();
    bool owns(const void* handle) const {
        return live.count(static_cast<GpuTexture*>(const_cast<void*>(handle))) != 0;
    }
};

// The deleter engine objects call when they let go of their handle.
void releaseGpuTexture(void* handle);

}  // namespace eng
