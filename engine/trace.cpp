/*
 * Builds trace lines as JSON text and passes them to the sink. TraceEvent's typed adders turn a
 * value into JSON and append it through raw(); Trace::emit() then has toJson() put the clock's
 * time in front. Two separate sets of file names limit assetLoaded() and assetMissing() to one
 * line a file.
 */
#include "engine/trace.h"

#include <cmath>
#include <cstdio>

#include "engine/clock.h"

namespace eng {

TraceEvent::TraceEvent(std::string ev) : ev_(std::move(ev)) {}

TraceEvent& TraceEvent::str(const std::string& key, const std::string& value) {
    return raw(key, "\"" + jsonEscape(value) + "\"");
}

TraceEvent& TraceEvent::num(const std::string& key, double value) {
    return raw(key, formatNumber(value));
}

TraceEvent& TraceEvent::integer(const std::string& key, std::int64_t value) {
    return raw(key, std::to_string(value));
}

TraceEvent& TraceEvent::boolean(const std::string& key, bool value) {
    return raw(key, value ? "true" : "false");
}

// `json` goes in unescaped, so it must already be a valid JSON value. The leading comma is right
// even for the first field, because toJson() writes "t" and "ev" before it.
TraceEvent& TraceEvent::raw(const std::string& key, const std::string& json) {
    fields_ += ",\"" + jsonEscape(key) + "\":" + json;
    return *this;
}

std::string TraceEvent::toJson(double seconds) const {
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "%.3f", std::isfinite(seconds) ? seconds : 0.0);
    return std::string("{\"t\":") + stamp + ",\"ev\":\"" + jsonEscape(ev_) + "\"" + fields_ + "}";
}

std::string jsonEscape(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (const char ch : s) {
        // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, do not compare below 0x20 where
        // char is signed.
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    return out;
}

std::string formatNumber(double value) {
    // JSON has no infinities or NaN.
    if (!std::isfinite(value)) return "null";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", value);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    // The point ends the stripping of zeros: "2.000" becomes "2." and then "2", while "100.000"
    // keeps the zeros of 100.
    if (s.back() == '.') s.pop_back();
    // A small negative such as -0.0004 prints as "-0.000" and strips down to "-0".
    if (s == "-0") s = "0";
    return s;
}

void Trace::emit(const TraceEvent& event) {
    if (!sink_) return;
    sink_(event.toJson(ticksToSeconds(clock_.now())));
}

void Trace::assetLoaded(const std::string& file) {
    // The sink is checked first, so a file loaded while tracing is off is not marked as seen and
    // can still get its line later.
    if (!enabled() || !loadedAssets_.insert(file).second) return;
    emit(TraceEvent("asset").str("loaded", file));
}

void Trace::assetMissing(const std::string& file) {
    if (!enabled() || !missingAssets_.insert(file).second) return;
    emit(TraceEvent("missing-asset").str("file", file));
}

}  // namespace eng
