#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/particle_config.h"
#include "engine/texture.h"

namespace eng {

class AssetFolder;
class Media;
class Random;
class TextureCache;
class Trace;

// Particle files by name, each read once: a burst of a file already read reads nothing, and a
// file that cannot be read is not tried again. Also what a burst needs beside its file: the
// pictures of files that name one, the trace, and the random source it varies its particles by.
class ParticleLibrary {
  public:
    ParticleLibrary(Media& media, const AssetFolder& assets, Trace& trace, TextureCache& textures,
                    Random& random)
        : media_(media), assets_(assets), trace_(trace), textures_(textures), random_(random) {}

    struct Entry {
        std::shared_ptr<const ParticleConfig> config;  // invalid when the file cannot be read
        std::shared_ptr<Texture> inlinePicture;        // when the file carries its picture
    };
    const Entry& entry(const std::string& file);

    Trace& trace() { return trace_; }
    TextureCache& textures() { return textures_; }
    Random& random() { return random_; }

  private:
    Media& media_;
    const AssetFolder& assets_;
    Trace& trace_;
    TextureCache& textures_;
    Random& random_;
    std::map<std::string, Entry> entries_;
};

}  // namespace eng
