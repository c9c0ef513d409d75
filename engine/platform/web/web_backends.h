#pragma once

#include <memory>

#include "engine/interfaces/backends.h"

namespace eng {

// The engine's backends in a browser page: the desktop's media (the PNG decoder on libpng,
// SDL_ttf for text), the page's sound, and `settings` (see openBrowserSettings).
PlatformBackends webBackends(std::unique_ptr<SettingsStorage> settings);

}  // namespace eng
