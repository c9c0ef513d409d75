#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace harness {

// The whole of a file as bytes; empty when it cannot be read.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace harness
