#include "player/script_text.h"

#include <charconv>
#include <cmath>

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
    if (text.empty()) return false;
    for (char ch : text) {
        const bool allowed = (ch >= '0' && ch <= '9') || ch == '.' || ch == '-';
        if (!allowed) return false;  // no exponents, no "inf" or "nan"
    }
    const char* end = text.data() + text.size();
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return false;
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
