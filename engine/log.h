#pragma once

#include <string>

namespace eng {

// Where debug lines go: standard error, unless a backend installs the platform's own log.
using LogSink = void (*)(const std::string& tag, const std::string& text);
// Null puts standard error back.
void setLogSink(LogSink sink);

// One debug line.
void logDebug(const std::string& tag, const std::string& text);

}  // namespace eng
