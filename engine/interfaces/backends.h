#pragma once

#include <memory>

#include "engine/interfaces/audio_backend.h"
#include "engine/interfaces/media.h"
#include "engine/interfaces/settings_storage.h"

namespace eng {

// What a platform plugs into the engine: it has no decoder, sound or storage of its own.
struct PlatformBackends {
    std::unique_ptr<Media> media;
    std::unique_ptr<AudioBackend> audio;  // null: sound calls are only recorded
    std::unique_ptr<SettingsStorage> settings;
    // The processors the process may use: the engine's helper threads are sized from it.
    unsigned processors = 1;
};

}  // namespace eng
