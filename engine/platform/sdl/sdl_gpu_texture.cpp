/*
 * Ties each SDL texture to a handle and a set, so that whichever of the renderer and the engine
 * object goes first, the texture is destroyed once.
 */
#include "engine/platform/sdl/sdl_gpu_texture.h"

namespace eng {

GpuTexture* GpuTextureSet::adopt(const std::shared_ptr<GpuTextureSet>& self, SDL_Texture* texture,
                                 int width, int height) {
    auto* handle = new GpuTexture{texture, width, height, self, std::nullopt};
    live.insert(handle);
    return handle;
}

void GpuTextureSet::destroyAll() {
    for (GpuTexture* handle : live) {
        SDL_DestroyTexture(handle->texture);
        handle->texture = nullptr;
    }
    live.clear();
}

void releaseGpuTexture(void* handle) {
    auto* gpu = static_cast<GpuTexture*>(handle);
    if (!gpu) return;
    // The erase finds nothing after destroyAll(), which leaves only the handle to delete.
    if (auto set = gpu->owner.lock(); set && set->live.erase(gpu) != 0) {
        SDL_DestroyTexture(gpu->texture);
    }
    delete gpu;
}

}  // namespace eng
