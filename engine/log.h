#pragma once

#include <string>

namespace eng {

// One debug line (the platform's log on Android, standard error elsewhere).
void logDebug(const std::string& tag, const std::string& text);

}  // namespace eng
