#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ticks.h"

namespace script {

// The words of a script line, split at spaces and tabs, with any `#` comment removed.
std::vector<std::string> splitWords(std::string_view line);

// A plain decimal number ("12", "-3.5", ".25"); false for anything else.
bool parseDecimal(std::string_view text, double& out);
bool parseInteger(std::string_view text, std::int32_t& out);
// Seconds as the script gives them: a decimal number, not negative, at most a day.
bool parseSeconds(std::string_view text, double& out);
// Whole frames of `seconds`, as ticks (wait and within count whole frames).
eng::Ticks wholeFrames(double seconds);

}  // namespace script
