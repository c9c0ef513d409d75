#include "engine/platform/web/web_backends.h"

#include "engine/platform/sdl/sdl_media.h"
#include "engine/platform/web/web_audio.h"

namespace eng {

PlatformBackends webBackends(std::unique_ptr<SettingsStorage> settings) {
    return {createSdlMedia(), openPageAudio(), std::move(settings)};
}

}  // namespace eng
