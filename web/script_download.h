#pragma once

#include <functional>
#include <string>

// The page's scripts are files served beside it, in its "scripts" folder. A script and every
// script it includes are fetched into "/scripts" of the page's file system, so that
// loadScript reads them there as the desktop reads its files. `name` is a plain name (see
// plainScriptName); includes that lead anywhere else are not fetched, and loadScript names
// them as missing.
inline constexpr const char* kPageScriptFolder = "/scripts";

// Calls `done` when nothing is left to fetch: `found` says whether `name` itself came.
void downloadScripts(const std::string& name, std::function<void(bool found)> done);
