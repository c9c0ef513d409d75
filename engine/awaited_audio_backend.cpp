/*
 * Passes sound calls on to a backend that arrives through a future. Each override goes through
 * opened(), so whichever call comes first blocks until the opening ends. The result stays in
 * backend_, and later calls reach it without waiting.
 */
#include "engine/awaited_audio_backend.h"

#include "engine/recording_audio_backend.h"

namespace eng {

AwaitedAudioBackend::AwaitedAudioBackend(std::future<std::unique_ptr<AudioBackend>> opening)
    : opening_(std::move(opening)) {}

AudioBackend& AwaitedAudioBackend::opened() const {
    if (!backend_) {
        // get() leaves the future invalid, so it can be called only once; a null result falls
        // through to the recording backend, which fills backend_ and keeps this branch from
        // running again.
        if (opening_.valid()) backend_ = opening_.get();
        if (!backend_) backend_ = std::make_unique<RecordingAudioBackend>();
    }
    return *backend_;
}

void AwaitedAudioBackend::playMusic(const std::string& path, bool loop) {
    opened().playMusic(path, loop);
}
void AwaitedAudioBackend::pauseMusic() {
    opened().pauseMusic();
}
void AwaitedAudioBackend::resumeMusic() {
    opened().resumeMusic();
}
bool AwaitedAudioBackend::musicPlaying() const {
    return opened().musicPlaying();
}
void AwaitedAudioBackend::playEffect(const std::string& path, float pitch, float pan, float gain) {
    opened().playEffect(path, pitch, pan, gain);
}
void AwaitedAudioBackend::playSpeech(const std::string& path) {
    opened().playSpeech(path);
}
void AwaitedAudioBackend::stopAllEffects() {
    opened().stopAllEffects();
}
void AwaitedAudioBackend::pauseEffects() {
    opened().pauseEffects();
}
void AwaitedAudioBackend::resumeEffects() {
    opened().resumeEffects();
}

}  // namespace eng
