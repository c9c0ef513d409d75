#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

// Sound on SDL2_mixer. Music is streamed from its file; each effect file is decoded once and
// kept, and every effect plays on a channel of its own (more are opened when all are busy).
// Pitch is not supported by the mixer and is ignored: the game only ever asks for 1.
class SdlMixerAudio : public AudioBackend {
  public:
    // Opens the audio device; null (with one line in `error`) when there is none, so the
    // caller can fall back to RecordingAudioBackend.
    static std::unique_ptr<SdlMixerAudio> open(std::string* error = nullptr);
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    void playMusic(const std::string& path, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool musicPlaying() const override;
    void playEffect(const std::string& path, float pitch, float pan, float gain) override;
    void stopAllEffects() override;
    void pauseEffects() override;
    void resumeEffects() override;

  private:
    SdlMixerAudio() = default;
    Mix_Chunk* effect(const std::string& path);
    int freeChannel();

    Mix_Music* music_ = nullptr;
    std::string musicPath_;
    // Files that failed to decode stay here as null, so they are not retried every time.
    std::map<std::string, Mix_Chunk*> effects_;
};

}  // namespace eng
