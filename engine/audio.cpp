/*
 * Traces the game's sound requests, turns each file name into a full path and passes it to the
 * backend. While allPaused_ is set, musicResumes_ stands in for the music's state: the game's
 * pause and resume only change that flag, and resumeAll() acts on it. decodes_ keeps the decoder's
 * answer by file name, so a repeated sound is not decoded again just for the trace.
 */
#include "engine/audio.h"

#include "engine/asset_folder.h"
#include "engine/interfaces/media.h"
#include "engine/recording_audio_backend.h"
#include "engine/trace.h"

namespace eng {

Audio::Audio(std::unique_ptr<AudioBackend> backend, Media& media, const AssetFolder& assets,
             Trace& trace)
    : backend_(std::move(backend)), media_(media), assets_(assets), trace_(trace) {
    if (!backend_) backend_ = std::make_unique<RecordingAudioBackend>();
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
    trace_.emit(TraceEvent("music").str("op", "play").str("file", file).boolean("loop", loop));
    const std::string path = assets_.path(file);
    traceLoad(file, path);
    backend_->playMusic(path, loop);
    if (!allPaused_) return;
    // Ready to go on when the app comes back, silent until then.
    musicResumes_ = backend_->musicPlaying();
    backend_->pauseMusic();
}

void Audio::pauseBackgroundMusic() {
    trace_.emit(TraceEvent("music").str("op", "pause"));
    if (allPaused_) {
        musicResumes_ = false;
        return;
    }
    backend_->pauseMusic();
}

void Audio::resumeBackgroundMusic() {
    trace_.emit(TraceEvent("music").str("op", "resume"));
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
    trace_.emit(TraceEvent("sound").str("file", file));
    std::string path = assets_.path(file);
    traceLoad(file, path);
    return path;
}

void Audio::playEffect(const std::string& file, float pitch, float pan, float gain) {
    const std::string path = tracedEffectPath(file);
    // The path is traced before this test, so the trace reads the same whether or not the app is
    // paused. A skipped effect is not queued for later.
    if (!allPaused_) backend_->playEffect(path, pitch, pan, gain);
}

void Audio::playSpeech(const std::string& file) {
    const std::string path = tracedEffectPath(file);
    if (!allPaused_) backend_->playSpeech(path);
}

void Audio::traceLoad(const std::string& file, const std::string& path) {
    Trace& t = trace_;
    // With the trace off nothing is decoded or remembered; the decoder is first asked at a play
    // with the trace on.
    if (!t.enabled()) return;
    auto it = decodes_.find(file);
    if (it == decodes_.end()) {
        it = decodes_.emplace(file, media_.decodesSound(path)).first;
    }
    if (it->second) {
        t.assetLoaded(file);
    } else {
        t.assetMissing(file);
    }
}

void Audio::stopAllEffects() {
    trace_.emit(TraceEvent("sound-stop-all"));
    backend_->stopAllEffects();
}

void Audio::pauseAll() {
    // A second call must not overwrite musicResumes_, which the game may have changed since the
    // first.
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
    // If music was playing at pauseAll() and the game then called pauseBackgroundMusic(), the flag
    // is false and only the effects go on.
    if (musicResumes_) backend_->resumeMusic();
}

}  // namespace eng
