/*
 * Gathers the platform's backends into one value, taking over `audio` from the caller and choosing
 * the default settings path when the given one is empty.
 */
#include "engine/platform/sdl/sdl_backends.h"

#include "engine/platform/sdl/sdl_media.h"
#include "engine/platform/sdl/sdl_settings_file.h"
#include "engine/platform/sdl/usable_processors.h"

namespace eng {

PlatformBackends sdlBackends(const std::string& settingsPath, std::unique_ptr<AudioBackend> audio) {
    return {createSdlMedia(), std::move(audio),
            openSettingsFile(settingsPath.empty() ? defaultSettingsPath() : settingsPath),
            usableProcessors()};
}

}  // namespace eng
