/*
 * Appends one Call per request, in the order made, and tracks music with two flags. playMusic sets
 * both, pauseMusic clears playing_, and resumeMusic copies loaded_ into it; nothing here clears
 * loaded_, so music started once can be resumed from then on.
 */
#include "engine/recording_audio_backend.h"

namespace eng {

void RecordingAudioBackend::playMusic(const std::string& path, bool loop) {
    Call c;
    c.op = "music-play";
    c.path = path;
    c.loop = loop;
    calls_.push_back(c);
    playing_ = true;
    loaded_ = true;
}

void RecordingAudioBackend::pauseMusic() {
    calls_.push_back({"music-pause", {}});
    playing_ = false;
}

void RecordingAudioBackend::resumeMusic() {
    calls_.push_back({"music-resume", {}});
    // Nothing to resume before any music was started.
    playing_ = loaded_;
}

void RecordingAudioBackend::playEffect(const std::string& path, float pitch, float pan,
                                       float gain) {
    Call c;
    c.op = "effect";
    c.path = path;
    c.pitch = pitch;
    c.pan = pan;
    c.gain = gain;
    calls_.push_back(c);
}

// The loop, pitch, pan and gain of the entry keep Call's defaults.
void RecordingAudioBackend::playSpeech(const std::string& path) {
    Call c;
    c.op = "speech";
    c.path = path;
    calls_.push_back(c);
}

// Music is untouched: playing_ stays as it was.
void RecordingAudioBackend::stopAllEffects() {
    calls_.push_back({"stop-all", {}});
}

void RecordingAudioBackend::pauseEffects() {
    calls_.push_back({"effects-pause", {}});
}

void RecordingAudioBackend::resumeEffects() {
    calls_.push_back({"effects-resume", {}});
}

}  // namespace eng
