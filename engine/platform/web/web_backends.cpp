#include "engine/platform/web/web_backends.h"

#include "engine/platform/sdl/sdl_media.h"
#include "engine/platform/web/web_audio.h"

namespace eng {

PlatformBackends webBackends(std::unique_ptr<SettingsStorage> settings) {
    // The page's build has no threads: every picture is decoded on the one.
    return {createSdlMedia(), openPageAudio(), std::move(settings), 1};
}

}  // namespace eng
