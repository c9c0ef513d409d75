#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace eng {

// The whole content of a regular file of at most `limit` bytes. Nothing when the file is
// missing, is not a regular file (a folder, a pipe, a device: reading those could block or
// never end), is larger than `limit`, or cannot be read.
std::optional<std::string> readRegularFile(const std::string& path, std::size_t limit);

}  // namespace eng
