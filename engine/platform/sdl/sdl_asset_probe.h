#pragma once

#include <memory>
#include <string>

#include "engine/geometry.h"

namespace eng {

class Media;

// Decodes asset files with the loaders the game itself uses, chosen by the file's extension:
// pictures (.png), particle files (.plist), sounds (.mp3, decoded whole as the game plays
// them) and fonts (.ttf). The font engine is opened on first use and kept for the files
// after, so checking a whole pack opens it once; no audio device is needed.
// Pictures may be probed from several threads at once, everything else from one.
class AssetProbe {
  public:
    AssetProbe();
    ~AssetProbe();
    AssetProbe(const AssetProbe&) = delete;
    AssetProbe& operator=(const AssetProbe&) = delete;

    // False, with a one-line reason in `why`, when the file is missing, not a regular file or
    // unreadable. For a picture, `pictureSize` receives its natural size.
    bool probe(const std::string& path, std::string* why, Size* pictureSize = nullptr);
    static bool isPicture(const std::string& path);

  private:
    bool probeFont(const std::string& path, std::string* why);
    bool probeParticles(const std::string& path, std::string* why);

    std::unique_ptr<Media> media_;
    bool ttfOpened_ = false;
    bool ttfFailed_ = false;
};

// One file with a probe of its own.
bool probeAsset(const std::string& path, std::string* why, Size* pictureSize = nullptr);

}  // namespace eng
