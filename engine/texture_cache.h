#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/texture.h"

namespace eng {

class AssetFolder;
class Media;
class Trace;
class WorkerPool;

// Pictures by file name, loaded from the asset folder once. A missing or corrupt file gives
// a texture without pixels of the size the asset manifest gives it (zero when it gives none),
// and a "missing-asset" trace line; it is not retried until purge().
//
// preload() decodes a batch of files at once on the workers. Their trace lines wait until
// get() first asks for the file, so a run traces the same lines in the same order whether its
// pictures were decoded ahead or on first use. A cache whose pictures are only measured (no
// view will draw them) decodes none: each gets its size from the file.
class TextureCache {
  public:
    TextureCache(Media& media, const AssetFolder& assets, Trace& trace, WorkerPool& workers,
                 bool picturesOnlyMeasured)
        : media_(media),
          assets_(assets),
          trace_(trace),
          workers_(workers),
          picturesOnlyMeasured_(picturesOnlyMeasured) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    std::shared_ptr<Texture> get(const std::string& file);
    // Decodes every file of `files` not loaded yet, several at once, and returns when all are
    // done. Empty names are skipped.
    void preload(const std::vector<std::string>& files);
    // Forgets every picture, those loaded ahead included; sprites that still hold one keep it.
    void purge();
    std::size_t size() const { return textures_.size(); }
    // The files decoded since the last purge (asked for or loaded ahead), by name.
    std::vector<std::string> files() const;

  private:
    std::shared_ptr<Texture> adopt(const std::string& file, Image image);
    std::shared_ptr<Texture> measure(const std::string& file);

    Media& media_;
    const AssetFolder& assets_;
    Trace& trace_;
    WorkerPool& workers_;
    bool picturesOnlyMeasured_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::map<std::string, Image> ahead_;  // decoded by preload(), not asked for yet
};

}  // namespace eng
