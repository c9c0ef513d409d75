#pragma once

#include <string>

#include "engine/asset_manifest.h"

namespace eng {

// The folder the game's files are loaded from by name, with its manifest (read once, when the
// folder is opened; empty without one).
class AssetFolder {
  public:
    explicit AssetFolder(std::string dir);

    const std::string& dir() const { return dir_; }
    const AssetManifest& manifest() const { return manifest_; }
    // The full path of `file`: an absolute name stays as it is.
    std::string path(const std::string& file) const;

  private:
    std::string dir_;
    AssetManifest manifest_;
};

}  // namespace eng
