#include "player/script_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace script {

std::vector<std::string> splitWords(std::string_view line) {
    if (const auto hash = line.find('#'); hash != std::string_view::npos) {
        line = line.substr(0, hash);
    }
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t end = i;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') {
            ++end;
        }
        if (end > i) words.emplace_back(line.substr(i, end - i));
        i = end;
    }
    return words;
}

bool parseDecimal(std::string_view text, double& out) {
    // Optional minus, digits with at most one point among them, at least one digit: no plus,
    // exponent, "inf" or "nan".
    std::size_t i = text.empty() || text[0] != '-' ? 0 : 1;
    bool digit = false, point = false, nonZero = false;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '.' && !point) {
            point = true;
        } else if (ch >= '0' && ch <= '9') {
            digit = true;
            nonZero = nonZero || ch != '0';
        } else {
            return false;
        }
    }
    if (!digit) return false;
    // strtod rounds correctly; every platform the game runs on reads '.' as the decimal point,
    // since the program never leaves the "C" locale.
    const std::string whole(text);
    const double value = std::strtod(whole.c_str(), nullptr);
    // Too large to hold, or so small that it reads as zero: out of range, not a number.
    if (!std::isfinite(value) || (value == 0.0 && nonZero)) return false;
    out = value;
    return true;
}

bool parseInteger(std::string_view text, std::int32_t& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool parseSeconds(std::string_view text, double& out) {
    constexpr double kDay = 86400.0;
    double value = 0.0;
    if (!parseDecimal(text, value) || value < 0.0 || value > kDay) return false;
    out = value;
    return true;
}

eng::Ticks wholeFrames(double seconds) {
    const double frames = std::round(seconds * static_cast<double>(eng::kTicksPerSecond) /
                                     static_cast<double>(eng::kTicksPerFrame));
    return static_cast<eng::Ticks>(frames) * eng::kTicksPerFrame;
}

}  // namespace script
