/*
 * Maps file names to shared textures, measuring a file when it is first named and leaving its
 * decoding for later. get() and lookAhead() share entryFor(), and preload() fills the same map
 * ahead of them, so a file is not measured again while its entry lasts. The `asked` flag tells a
 * picture the game requested from one merely known.
 */
#include "engine/texture_cache.h"

#include <set>

#include "engine/asset_folder.h"
#include "engine/interfaces/media.h"
#include "engine/trace.h"
#include "engine/worker_pool.h"

namespace eng {

std::shared_ptr<Texture> TextureCache::get(const std::string& file) {
    // No file asked for is an empty sprite, not a missing picture.
    if (file.empty()) return std::make_shared<Texture>(file, Image{});
    Entry& entry = entryFor(file);
    if (!entry.asked) {
        entry.asked = true;
        if (entry.texture->empty()) {
            // Emitted directly, as Trace::assetMissing() would report a name only once: after
            // keepOnly() drops the entry, the next request writes the line again.
            trace_.emit(TraceEvent("missing-asset").str("file", file));
        } else {
            trace_.assetLoaded(file);
        }
    }
    return entry.texture;
}

std::shared_ptr<Texture> TextureCache::lookAhead(const std::string& file) {
    if (file.empty()) return nullptr;
    const std::shared_ptr<Texture>& texture = entryFor(file).texture;
    return texture->empty() ? nullptr : texture;
}

TextureCache::Entry& TextureCache::entryFor(const std::string& file) {
    auto it = entries_.find(file);
    if (it == entries_.end()) {
        it = entries_
                 .emplace(file, Entry{fromMeasure(file, media_.measurePicture(assets_.path(file)))})
                 .first;
    }
    return it->second;
}

std::shared_ptr<Texture> TextureCache::fromMeasure(const std::string& file,
                                                   const PictureFacts& measured) const {
    // Either side being zero counts as unmeasured: 64 by 0 falls through to the manifest's size.
    if (measured.size.width > 0 && measured.size.height > 0) {
        return Texture::measured(file, static_cast<int>(measured.size.width),
                                 static_cast<int>(measured.size.height), measured.opaque);
    }
    const Size listed = assets_.manifest().pictureSize(file);
    return Texture::placeholder(file, static_cast<int>(listed.width),
                                static_cast<int>(listed.height));
}

void TextureCache::preload(const std::vector<std::string>& files) {
    std::vector<std::string> wanted;
    for (const std::string& file : files) {
        if (file.empty() || entries_.contains(file)) continue;
        // The blank entry marks the name as known, so a duplicate is skipped: {a, b, a} measures
        // two files. Its texture is null until the last loop fills it, and other methods use the
        // texture unchecked.
        entries_.emplace(file, Entry{});
        wanted.push_back(file);
    }
    std::vector<std::string> paths;
    paths.reserve(wanted.size());
    for (const std::string& file : wanted) paths.push_back(assets_.path(file));
    std::vector<PictureFacts> facts(wanted.size());
    // Each call reads its own path and writes its own slot of `facts`, so the calls share no
    // element; the map is changed only before and after, outside the workers.
    workers_.run(wanted.size(), [&](std::size_t i) { facts[i] = media_.measurePicture(paths[i]); });
    for (std::size_t i = 0; i < wanted.size(); ++i)
        entries_[wanted[i]].texture = fromMeasure(wanted[i], facts[i]);
}

void TextureCache::keepOnly(const std::vector<std::string>& kept) {
    const std::set<std::string> keep(kept.begin(), kept.end());
    std::erase_if(entries_, [&](const auto& named) {
        return !keep.contains(named.first) || named.second.texture->empty();
    });
    trace_.emit(TraceEvent("textures-purged"));
}

void TextureCache::release(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        if (auto it = entries_.find(file); it != entries_.end()) it->second.texture->release();
    }
}

bool TextureCache::holds(const Texture& texture) const {
    const auto it = entries_.find(texture.name());
    // The address decides, not the name: a texture that outlives its dropped entry may share its
    // name with a newer one.
    return it != entries_.end() && it->second.texture.get() == &texture;
}

std::vector<std::string> TextureCache::files() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [file, entry] : entries_) out.push_back(file);
    return out;
}

TextureCache::Held TextureCache::held() const {
    Held held;
    for (const auto& [file, entry] : entries_) {
        // A picture with both pixels and a GPU copy counts in both sums: 100 by 50 adds 20000
        // bytes to each.
        if (entry.texture->hasPixels()) held.decoded += entry.texture->byteSize();
        if (entry.texture->backendHandle()) held.uploaded += entry.texture->byteSize();
    }
    return held;
}

}  // namespace eng
