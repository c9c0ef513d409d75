#include "engine/audio.h"

#include <fstream>

#include "engine/engine.h"

namespace eng {
namespace {

// Headless runs have no decoder: a file that opens counts as loaded.
bool fileReadable(const std::string& path) {
    return static_cast<bool>(std::ifstream(path));
}

}  // namespace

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

void RecordingAudioBackend::stopAllEffects() {
    calls_.push_back({"stop-all", {}});
}

Audio::Audio(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    if (!backend_) backend_ = std::make_unique<RecordingAudioBackend>();
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
    trace().emit(TraceEvent("music").str("op", "play").str("file", file).boolean("loop", loop));
    const std::string path = Engine::current().assetPath(file);
    if (fileReadable(path)) trace().assetLoaded(file);
    backend_->playMusic(path, loop);
}

void Audio::pauseBackgroundMusic() {
    trace().emit(TraceEvent("music").str("op", "pause"));
    backend_->pauseMusic();
}

void Audio::resumeBackgroundMusic() {
    trace().emit(TraceEvent("music").str("op", "resume"));
    backend_->resumeMusic();
}

bool Audio::isBackgroundMusicPlaying() const {
    return backend_->musicPlaying();
}

void Audio::playEffect(const std::string& file, float pitch, float pan, float gain) {
    trace().emit(TraceEvent("sound").str("file", file));
    const std::string path = Engine::current().assetPath(file);
    if (fileReadable(path)) trace().assetLoaded(file);
    backend_->playEffect(path, pitch, pan, gain);
}

void Audio::stopAllEffects() {
    trace().emit(TraceEvent("sound-stop-all"));
    backend_->stopAllEffects();
}

}  // namespace eng
