#pragma once

#include <memory>
#include <string>

#include "engine/interfaces/backends.h"

namespace eng {

// The engine's backends on SDL: pictures through the PNG decoder on libpng, text through
// SDL_ttf, the settings file at `settingsPath` (empty: the per-user one), `audio` for the sound
// (null: only recorded), and the processors the process may use.
PlatformBackends sdlBackends(const std::string& settingsPath,
                             std::unique_ptr<AudioBackend> audio = nullptr);

}  // namespace eng
