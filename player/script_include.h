#pragma once

#include <string>
#include <string_view>

#include "player/script_parser.h"

namespace script {

// A script, with everything it includes, is never longer than this: a recording of an hour's
// play is a few megabytes. More is a file without end (a device, a pipe), not a script.
inline constexpr std::size_t kLongestScript = std::size_t{64} << 20;

// The text of a script file, of any kind of file, up to `limit` bytes. False, with `tooLong`
// telling why, when it cannot be read or holds more.
bool readScriptText(const std::string& path, std::size_t limit, std::string& text, bool& tooLong);

// Parses `text`, read from the file `path`, running every `include FILE` in place: FILE is
// found relative to the folder of the script that names it. Each command from an included file
// remembers that file. A wrong line, a missing included file or an include cycle fails the whole
// script, naming the included file (errorFile, empty for the top script) and line where it
// happened.
Script loadScript(const std::string& path, std::string_view text);

}  // namespace script
