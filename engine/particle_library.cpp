#include "engine/particle_library.h"

#include "engine/asset_folder.h"

namespace eng {

const ParticleLibrary::Entry& ParticleLibrary::entry(const std::string& file) {
    if (auto it = entries_.find(file); it != entries_.end()) return it->second;
    auto config = std::make_shared<ParticleConfig>(loadParticleConfig(assets_.path(file), media_));
    Entry entry;
    if (config->valid() && !config->textureImage.empty()) {
        // The texture holds the pixels from now on; the config keeps no copy.
        entry.inlinePicture = std::make_shared<Texture>(file, std::move(config->textureImage));
        config->textureImage = {};
    }
    entry.config = std::move(config);
    return entries_.emplace(file, std::move(entry)).first->second;
}

}  // namespace eng
