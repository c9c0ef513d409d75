#pragma once

#include <string>
#include <string_view>

#include "player/script_parser.h"

namespace script {

// A script, with everything it includes (each time it is included), is never longer than
// this, in bytes and in lines: a recording of an hour's play is a few megabytes and a few
// hundred thousand lines. More is a file without end (a device, a pipe) or includes that fan
// out, not a script; it fails before its lines are understood.
inline constexpr std::size_t kLongestScript = std::size_t{64} << 20;
inline constexpr std::size_t kMostScriptLines = 1'000'000;

// The text of a script file, of any kind of file, up to `limit` bytes. False, with `tooLong`
// telling why, when it cannot be read or holds more.
bool readScriptText(const std::string& path, std::size_t limit, std::string& text, bool& tooLong);

// Parses `text`, read from the file `path`, running every `include FILE` in place: FILE is
// found relative to the folder of the script that names it; a file included again is read
// once. Each command from an included file remembers that file. A wrong line, a missing included
// file, an include cycle or a script past the bounds above fails the whole script, naming the
// included file (errorFile, empty for the top script) and line where it happened.
Script loadScript(const std::string& path, std::string_view text);

}  // namespace script
