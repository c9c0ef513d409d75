#pragma once

#include <string>

#include "engine/geometry.h"

namespace eng {

// Decodes one asset file with the loaders the game itself uses, chosen by the file's
// extension: pictures (.png), particle files (.plist), sounds (.mp3) and fonts (.ttf).
// Returns false, with a one-line reason in `why`, when the file is missing or unreadable.
// For a picture, `pictureSize` receives its natural size.
bool probeAsset(const std::string& path, std::string* why, Size* pictureSize = nullptr);

}  // namespace eng
