#pragma once

#include <memory>
#include <string>

#include "engine/interfaces/settings_storage.h"

namespace eng {

// The settings text as the file at `path`. A write goes to a temporary file beside it that is
// flushed to disk and renamed over the old one, then the folder is synced: a crash leaves the
// old file or the new one, never half of one, and the temporary files such a crash left are
// cleared by the next write. When `path` is a link the file it names is written, and the link
// stays. Only a regular file of at most a megabyte is read, opened without blocking; anything
// else reads as no settings. Missing folders are made on the first write.
std::unique_ptr<SettingsStorage> openSettingsFile(std::string path);

// The per-user settings file: "settings.txt" in the game's folder "chaat-corner" of the
// user's data folder ($XDG_DATA_HOME when it is absolute, else ~/.local/share).
std::string defaultSettingsPath();

}  // namespace eng
