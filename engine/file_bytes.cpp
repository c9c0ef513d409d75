#include "engine/file_bytes.h"

#include <filesystem>
#include <fstream>

namespace eng {

std::optional<std::string> readRegularFile(const std::string& path, std::size_t limit) {
    // A name with a NUL byte would open a different, shorter name.
    if (path.find('\0') != std::string::npos) return std::nullopt;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // The size is judged while reading, so a file that grows meanwhile is refused too.
    std::string text;
    char chunk[16384];
    while (in) {
        in.read(chunk, sizeof chunk);
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (text.size() > limit) return std::nullopt;
    }
    if (in.bad()) return std::nullopt;
    return text;
}

}  // namespace eng
