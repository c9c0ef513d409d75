#include "engine/log.h"

#include <cstdio>

namespace eng {

void logDebug(const std::string& tag, const std::string& text) {
    std::fprintf(stderr, "D/%s: %s\n", tag.c_str(), text.c_str());
}

}  // namespace eng
