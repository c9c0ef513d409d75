#pragma once

#include <ostream>
#include <string>

// Compares an asset folder with the pack's manifest: prints one line for every file that is
// missing or cannot be decoded, and returns 0 only when the folder is complete.
int checkAssets(const std::string& assetDir, const std::string& manifestPath, std::ostream& out);
