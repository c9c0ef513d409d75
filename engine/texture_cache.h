#pragma once

#include <cstddef>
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

// Pictures by file name. Asking for one measures its file (its chunks are checked, its size
// read) and gives a texture of that size whose pixels come later, when it is about to be
// drawn (see PictureFeed); so a scene is built at the cost of reading its files, whether a
// view will draw it or not. A missing or damaged file gives a texture without pixels of the
// size the asset manifest gives it (zero when it gives none) and a "missing-asset" trace line;
// it is not retried until the next switch. A file whose chunks are sound but whose rows do
// not decode counts as there, and draws nothing.
//
// The trace lines come when the game first asks for a file, never earlier: a picture
// measured ahead (preload) or decoded ahead (lookAhead) is traced when it is asked for.
class TextureCache {
  public:
    TextureCache(Media& media, const AssetFolder& assets, Trace& trace, WorkerPool& workers)
        : media_(media), assets_(assets), trace_(trace), workers_(workers) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    std::shared_ptr<Texture> get(const std::string& file);
    // The texture get() will give for `file`, without asking for it: nothing is traced. Null
    // for an empty name and for a file with nothing to decode.
    std::shared_ptr<Texture> lookAhead(const std::string& file);
    // Measures every file of `files` not known yet, several at once, and returns when all are
    // done. Empty names are skipped.
    void preload(const std::vector<std::string>& files);

    // A scene switch: the pictures of `kept` that are known stay as they are, decoded and on
    // the GPU; every other picture is forgotten, and goes with the outgoing scene, which the
    // stage lets go of before the next scene's first frame decodes anything. Missing pictures
    // are forgotten too, so the next scene traces them again. Traces "textures-purged".
    void keepOnly(const std::vector<std::string>& kept);
    // Forgets every picture: keepOnly() keeping none.
    void purge() { keepOnly({}); }
    // The pictures of `files` that are known let go of their pixels and GPU copies, and stay
    // known by their size.
    void release(const std::vector<std::string>& files);

    std::size_t size() const { return entries_.size(); }
    // Whether `texture` is the one known by its name.
    bool holds(const Texture& texture) const;
    // The files known since the last switch (asked for or looked ahead), by name.
    std::vector<std::string> files() const;
    // The bytes of the pictures held now: decoded pixels and GPU copies, counted apart.
    struct Held {
        std::size_t decoded = 0;
        std::size_t uploaded = 0;
    };
    Held held() const;

  private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        bool asked = false;
    };
    Entry& entryFor(const std::string& file);
    std::shared_ptr<Texture> fromMeasure(const std::string& file,
                                         const PictureFacts& measured) const;

    Media& media_;
    const AssetFolder& assets_;
    Trace& trace_;
    WorkerPool& workers_;
    std::map<std::string, Entry> entries_;
};

}  // namespace eng
