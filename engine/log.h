#pragma once

#include <string>

namespace eng {

// One debug line on standard error.
void logDebug(const std::string& tag, const std::string& text);

}  // namespace eng
