#pragma once

#include <string>

#include "engine/clock.h"
#include "engine/platform/sdl/sdl_settings_file.h"
#include "engine/settings.h"
#include "engine/trace.h"

namespace harness {

// The settings file read or written as the game keeps it, but by no engine: before the game
// is launched or after it has gone.
inline bool storedSetting(const std::string& path, const std::string& key, bool fallback) {
    eng::Clock clock;
    eng::Trace untraced(clock);
    return eng::Settings(eng::openSettingsFile(path), untraced).getBool(key, fallback);
}

inline bool storeSetting(const std::string& path, const std::string& key, bool value) {
    eng::Clock clock;
    eng::Trace untraced(clock);
    eng::Settings settings(eng::openSettingsFile(path), untraced);
    settings.setBool(key, value);
    return settings.flush();
}

}  // namespace harness
