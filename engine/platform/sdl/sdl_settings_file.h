#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/interfaces/settings_storage.h"

namespace eng {

// The settings text as the file at `path`, which is the game's alone.
//
// A write goes to a temporary file made beside the path (".NAME.chaat-XXXXXX.tmp", created
// exclusively), flushed to disk and renamed over the path itself, then the folder is synced: a
// crash leaves the old file or the new one, never half of one, and the temporaries such a crash
// left are cleared by the next write. A link at the path is replaced, never the file it names.
// Folders are never made: the path's folder must exist.
//
// A file at the path that is not a settings file (see whySettingsCannotBeKept) is never
// replaced: writing fails and leaves it as it is. Only a regular file of at most a megabyte is
// read, opened without blocking; anything else reads as no settings.
std::unique_ptr<SettingsStorage> openSettingsFile(std::string path);

// Why a write to `path` would keep nothing, in a few words: the path names a folder, its folder
// does not exist, or what is there is not a settings file (not a regular file, larger than a
// megabyte, not writable by us, or holding lines that are not settings). Nothing when a write
// may go ahead: no file is there yet, or a settings file is.
std::optional<std::string> whySettingsCannotBeKept(const std::string& path);

// True when `path` ends in "/" or names a folder (through links): never a settings file.
bool settingsPathNamesAFolder(const std::string& path);

// The per-user settings file: "settings.txt" in the game's folder "chaat-corner" of the
// user's data folder ($XDG_DATA_HOME when it is absolute, else ~/.local/share). That folder is
// made when it is missing, the only one the settings ever make.
std::string defaultSettingsPath();

}  // namespace eng
