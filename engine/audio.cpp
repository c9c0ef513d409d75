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

void RecordingAudioBackend::playSpeech(const std::string& path) {
    Call c;
    c.op = "speech";
    c.path = path;
    calls_.push_back(c);
}

void RecordingAudioBackend::stopAllEffects() {
    calls_.push_back({"stop-all", {}});
}

void RecordingAudioBackend::pauseEffects() {
    calls_.push_back({"effects-pause", {}});
}

void RecordingAudioBackend::resumeEffects() {
    calls_.push_back({"effects-resume", {}});
}

Audio::Audio(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    if (!backend_) backend_ = std::make_unique<RecordingAudioBackend>();
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
    trace().emit(TraceEvent("music").str("op", "play").str("file", file).boolean("loop", loop));
    const std::string path = Engine::current().assetPath(file);
    if (fileReadable(path)) trace().assetLoaded(file);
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
    if (fileReadable(path)) trace().assetLoaded(file);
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
