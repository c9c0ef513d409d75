#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace eng {

// The asset pack's list of its files ("manifest.tsv" in the asset folder): a header line
// "file, kind, width, height, description", then one file a line, its fields split by tabs.
// Width and height are a picture's natural size in pixels, blank for other kinds.
struct ManifestEntry {
    int line = 0;
    std::string file;
    std::string kind;
    int width = 0;  // 0 when the manifest gives none, or none the engine takes
    int height = 0;
};

class AssetManifest {
  public:
    std::vector<ManifestEntry> entries;
    std::vector<int> malformedLines;  // lines without a file name and a kind

    // The size the manifest gives a picture; zero when it gives none.
    Size pictureSize(const std::string& file) const;

  private:
    friend AssetManifest parseManifest(std::string_view text);
    std::map<std::string, Size, std::less<>> sizes_;
};

AssetManifest parseManifest(std::string_view text);
// Nothing when the file is missing, not a regular file or unreasonably large.
std::optional<AssetManifest> readManifest(const std::string& path);

// The manifest's name in an asset folder.
inline constexpr const char* kManifestFile = "manifest.tsv";

}  // namespace eng
