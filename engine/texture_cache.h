#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/texture.h"

namespace eng {

// Pictures by file name, loaded from the asset folder once. A missing or corrupt file gives
// an empty texture of the size the asset manifest gives it (zero when it gives none), and a
// "missing-asset" trace line; it is not retried until purge().
class TextureCache {
  public:
    std::shared_ptr<Texture> get(const std::string& file);
    // Forgets every picture; sprites that still hold one keep it.
    void purge();
    std::size_t size() const { return textures_.size(); }

  private:
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace eng
