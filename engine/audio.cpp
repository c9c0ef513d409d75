#include "engine/audio.h"

#include "engine/engine.h"
#include "engine/recording_audio_backend.h"

namespace eng {

Audio::Audio(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    if (!backend_) backend_ = std::make_unique<RecordingAudioBackend>();
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
    trace().emit(TraceEvent("music").str("op", "play").str("file", file).boolean("loop", loop));
    const std::string path = Engine::current().assetPath(file);
    traceLoad(file, path);
    backend_->playMusic(path, loop);
    if (!allPaused_) return;
    // Ready to go on when the app comes back, silent until then.
    musicResumes_ = backend_->musicPlaying();
    backend_->pauseMusic();
}

void Audio::pauseBackgroundMusic() {
    trace().emit(TraceEvent("music").str("op", "pause"));
    if (allPaused_) {
        musicResumes_ = false;
        return;
    }
    backend_->pauseMusic();
}

void Audio::resumeBackgroundMusic() {
    trace().emit(TraceEvent("music").str("op", "resume"));
    if (allPaused_) {
        musicResumes_ = true;
        return;
    }
    backend_->resumeMusic();
}

bool Audio::isBackgroundMusicPlaying() const {
    return allPaused_ ? musicResumes_ : backend_->musicPlaying();
}

std::string Audio::tracedEffectPath(const std::string& file) {
    trace().emit(TraceEvent("sound").str("file", file));
    std::string path = Engine::current().assetPath(file);
    traceLoad(file, path);
    return path;
}

void Audio::playEffect(const std::string& file, float pitch, float pan, float gain) {
    const std::string path = tracedEffectPath(file);
    if (!allPaused_) backend_->playEffect(path, pitch, pan, gain);
}

void Audio::playSpeech(const std::string& file) {
    const std::string path = tracedEffectPath(file);
    if (!allPaused_) backend_->playSpeech(path);
}

void Audio::traceLoad(const std::string& file, const std::string& path) {
    Trace& t = trace();
    if (!t.enabled()) return;
    auto it = decodes_.find(file);
    if (it == decodes_.end()) {
        it = decodes_.emplace(file, Engine::current().media().decodesSound(path)).first;
    }
    if (it->second) {
        t.assetLoaded(file);
    } else {
        t.assetMissing(file);
    }
}

void Audio::stopAllEffects() {
    trace().emit(TraceEvent("sound-stop-all"));
    backend_->stopAllEffects();
}

void Audio::pauseAll() {
    if (allPaused_) return;
    allPaused_ = true;
    musicResumes_ = backend_->musicPlaying();
    if (musicResumes_) backend_->pauseMusic();
    backend_->pauseEffects();
}

void Audio::resumeAll() {
    if (!allPaused_) return;
    allPaused_ = false;
    backend_->resumeEffects();
    if (musicResumes_) backend_->resumeMusic();
}

}  // namespace eng
