/*
 * Turns the page's query into options and a list of problems. readPageOptions cuts the text at
 * each '&', decodes name and value, and hands them to apply, which sets an option or adds a
 * message, so one wrong option does not stop the rest. Script names must pass plainScriptName in
 * decoded form. Rules that join two options wait until the whole query is read.
 */
#include "web/page_options.h"

#include <charconv>

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// False for a '%' not followed by two hex digits.
bool percentDecode(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // In a query '+' stands for a space; a real plus has to come as %2B.
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] != '%') {
            out += text[i];
        } else if (i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
                   hexDigit(text[i + 2]) >= 0) {
            // %2F gives 2 * 16 + 15 = 47, which is '/'. The two digits are skipped here and the
            // loop's own step passes the '%'.
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            return false;
        }
    }
    return true;
}

// The whole text must be one number: '1.5' is refused because reading stops at the dot, and
// 4294967296 because it does not fit 32 bits.
bool parseWhole(const std::string& text, std::uint32_t& out) {
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Refusing a leading '.' rules out '.' and '..' as well as hidden names; refusing an empty part
// rules out a leading or doubled '/'.
bool plainPart(std::string_view part) {
    if (part.empty() || part[0] == '.') return false;
    for (char c : part) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                             (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
        if (!allowed) return false;
    }
    return true;
}

void apply(const std::string& name, const std::string& value, bool hasValue,
           PageOptionsResult& result) {
    PageOptions& o = result.options;
    if (name == "seed") {
        if (!parseWhole(value, o.seed)) result.problems.push_back("bad seed '" + value + "'");
    } else if (name == "trace") {
        if (value == "console") {
            o.traceToConsole = true;
        } else {
            result.problems.push_back("trace can only go to the console, not '" + value + "'");
        }
    } else if (name == "script") {
        if (plainScriptName(value)) {
            o.script = value;
        } else {
            result.problems.push_back("script needs a plain name under the scripts folder, not '" +
                                      value + "'");
        }
    } else if (name == "fast") {
        // Read into a local first, so that '1.5', which yields 1 before it is refused, never
        // reaches fastUntilSeconds.
        std::uint32_t seconds = 0;
        // `fast=` counts as a bare `fast`, unlike `seed=`, which is a problem.
        if (!hasValue || value.empty()) {
            o.fast = true;
        } else if (parseWhole(value, seconds)) {
            o.fast = true;
            o.fastUntilSeconds = seconds;
        } else {
            result.problems.push_back("fast takes whole seconds of the game's time, not '" + value +
                                      "'");
        }
    } else {
        result.problems.push_back("unknown option '" + name + "'");
    }
}

}  // namespace

bool plainScriptName(std::string_view name) {
    constexpr std::string_view kSuffix = ".script";
    // With `<=`, '.script' alone is refused too, and the subtraction cannot wrap below zero.
    if (name.size() <= kSuffix.size() || name.substr(name.size() - kSuffix.size()) != kSuffix) {
        return false;
    }
    for (std::size_t start = 0;;) {
        const std::size_t slash = name.find('/', start);
        // In the last part `slash` is npos, and the oversized length makes substr take all that
        // remains.
        if (!plainPart(name.substr(start, slash - start))) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

PageOptionsResult readPageOptions(std::string_view query) {
    PageOptionsResult result;
    if (!query.empty() && query[0] == '?') query.remove_prefix(1);
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        // Moved on before either `continue` below, or the loop would meet the same pair forever.
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (pair.empty()) continue;
        const std::size_t eq = pair.find('=');
        std::string name, value;
        // Split first and decoded after, so an encoded '&' or '=' stays part of its value. Only
        // the first '=' separates.
        if (!percentDecode(pair.substr(0, eq), name) ||
            (eq != std::string_view::npos && !percentDecode(pair.substr(eq + 1), value))) {
            result.problems.push_back("bad percent sign in '" + std::string(pair) + "'");
            continue;
        }
        apply(name, value, eq != std::string_view::npos, result);
    }
    // Checked last so that `fast` may stand before its script. A refused script leaves the name
    // empty and so brings this message as well.
    if (result.options.fast && result.options.script.empty()) {
        result.problems.push_back("fast only applies to a script");
        result.options.fast = false;
        result.options.fastUntilSeconds.reset();
    }
    return result;
}
