#pragma once

#include <string>
#include <string_view>

#include "player/script_parser.h"

namespace script {

// Parses `text`, read from the file `path`, running every `include FILE` in place: FILE is
// found relative to the folder of the script that names it. Each command from an included file
// remembers that file. A wrong line, a missing included file or an include cycle fails the whole
// script, naming the included file (errorFile, empty for the top script) and line where it
// happened.
Script loadScript(const std::string& path, std::string_view text);

}  // namespace script
