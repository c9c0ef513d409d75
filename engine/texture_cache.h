#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/texture.h"

namespace eng {

// Pictures by file name, loaded from the asset folder once. A missing or corrupt file gives
// an empty texture (and a "missing-asset" trace line) and is not retried until purge().
class TextureCache {
  public:
    std::shared_ptr<Texture> get(const std::string& file);
    // Forgets every picture; sprites that still hold one keep it.
    void purge();
    std::size_t size() const { return textures_.size(); }
    // The files asked for since the last purge, by name.
    std::vector<std::string> files() const;

  private:
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace eng
