#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/interfaces/audio_backend.h"

namespace eng {

class AssetFolder;
class Media;
class Trace;

// The audio service the game talks to: file names relative to the asset folder; every call
// is traced and handed to the backend. The first play of a file is traced as its load, or as
// a missing asset when the platform's decoder cannot read it (whatever the backend does).
class Audio {
  public:
    // A null backend only records the calls.
    Audio(std::unique_ptr<AudioBackend> backend, Media& media, const AssetFolder& assets,
          Trace& trace);

    void playBackgroundMusic(const std::string& file, bool loop);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    void playEffect(const std::string& file, float pitch = 1.0f, float pan = 0.0f,
                    float gain = 1.0f);
    // A spoken word (praise, a spoken instruction): traced as a `sound` line like an effect,
    // and the platform lowers the music while it plays.
    void playSpeech(const std::string& file);
    void stopAllEffects();

    // The platform's pause while the app is in the background: the music and every effect
    // stop where they are, and resumeAll goes on with exactly those (the music only if it was
    // playing). Not traced: the lifecycle line says it. The game sees no difference: the music
    // still counts as playing, its own pause and resume are remembered for the return, and an
    // effect asked for meanwhile is traced but not heard.
    void pauseAll();
    void resumeAll();
    bool allPaused() const { return allPaused_; }

    AudioBackend& backend() { return *backend_; }
    void setBackend(std::unique_ptr<AudioBackend> backend) { backend_ = std::move(backend); }

  private:
    // Traces the play of an effect or a word (and the file's first load); its full path.
    std::string tracedEffectPath(const std::string& file);
    // The first play of a file is traced as its load, or as missing when it does not decode.
    void traceLoad(const std::string& file, const std::string& path);

    std::unique_ptr<AudioBackend> backend_;
    Media& media_;
    const AssetFolder& assets_;
    Trace& trace_;
    std::map<std::string, bool> decodes_;  // by file, once asked
    bool allPaused_ = false;
    bool musicResumes_ = false;  // while all is paused: the music plays again on resumeAll
};

}  // namespace eng
