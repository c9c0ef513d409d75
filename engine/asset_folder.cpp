/*
 * Joins file names to the asset folder and reads its manifest once; the constructor already calls
 * path(), so dir_ must be initialised before manifest_.
 */
#include "engine/asset_folder.h"

#include <utility>

namespace eng {

AssetFolder::AssetFolder(std::string dir)
    : dir_(std::move(dir)),
      manifest_(readManifest(path(kManifestFile)).value_or(AssetManifest{})) {}

std::string AssetFolder::path(const std::string& file) const {
    if (dir_.empty() || (!file.empty() && file.front() == '/')) return file;
    if (dir_.back() == '/') return dir_ + file;
    return dir_ + "/" + file;
}

}  // namespace eng
