/*
 * Keeps flags in a map that is filled from storage once, on construction, and written back as a
 * whole by flush. setBool changes memory only, so a change lasts beyond this object only after a
 * flush that succeeds.
 */
#include "engine/settings.h"

#include <cassert>
#include <sstream>

#include "engine/trace.h"

namespace eng {

Settings::Settings(std::unique_ptr<SettingsStorage> storage, Trace& trace)
    : storage_(std::move(storage)), trace_(trace) {
    assert(storage_ && "settings need the platform's storage");
    load();
}

void Settings::load() {
    const std::optional<std::string> text = storage_->read();
    if (!text) return;
    std::istringstream in(*text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto eq = line.find('=');
        // The first '=' splits the line, so "a=b=true" has the value "b=true" and is dropped, as
        // is a line with an empty key.
        if (eq == std::string::npos || eq == 0) continue;
        const std::string key = line.substr(0, eq);
        const std::string value = line.substr(eq + 1);
        if (value == "true") {
            values_[key] = true;
        } else if (value == "false") {
            values_[key] = false;
        }
    }
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void Settings::setBool(const std::string& key, bool value) {
    const auto [it, added] = values_.try_emplace(key, value);
    // A key set for the first time counts as a change, even when its value equals the caller's
    // fallback.
    if (added || it->second != value) unwritten_ = true;
    it->second = value;
    trace_.emit(TraceEvent("setting").str("key", key).boolean("value", value));
}

bool Settings::flush() {
    trace_.emit(TraceEvent("settings-flush"));
    std::ostringstream text;
    for (const auto& [key, value] : values_)
        text << key << '=' << (value ? "true" : "false") << '\n';
    // On failure unwritten_ keeps its value, so pending changes still show as unwritten.
    if (!storage_->write(text.str())) return false;
    unwritten_ = false;
    return true;
}

}  // namespace eng
