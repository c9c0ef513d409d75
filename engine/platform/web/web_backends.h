#pragma once

#include <memory>

#include "engine/interfaces/backends.h"

namespace eng {

// The engine's backends in a browser page: SDL_image and SDL_ttf for pictures and text, the
// page's sound, and `settings` (see openBrowserSettings).
PlatformBackends webBackends(std::unique_ptr<SettingsStorage> settings);

}  // namespace eng
