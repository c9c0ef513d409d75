#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio.h"
#include "engine/platform/sdl/sound_clip.h"
#include "engine/platform/sdl/sound_mix.h"
#include "engine/platform/sdl/tune.h"

namespace eng {

// Sound on SDL2_mixer's device, mixed by our own SoundMix: the mixer's decoders never see a
// file. Each effect file is decoded whole by our own pass at its first play and kept as the
// file holds it (the pack's: 22.05 kHz mono); the music is checked whole when it is chosen
// and decoded again as it plays. A file that does not decode whole plays nothing.
// Pitch is not supported and is ignored: the game only ever asks for 1.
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
    void playSpeech(const std::string& path) override;
    void stopAllEffects() override;
    void pauseEffects() override;
    void resumeEffects() override;

    // The bytes of samples kept for the effects and words played so far.
    std::size_t effectBytes() const;

  private:
    explicit SdlMixerAudio(int rate);
    std::shared_ptr<const SoundClip> effect(const std::string& path);
    static void mixBlock(void* self, unsigned char* stream, int bytes);

    SoundMix mix_;
    // Files that failed to decode stay here as null, so they are not retried every time.
    std::map<std::string, std::shared_ptr<const SoundClip>> effects_;
    std::string musicPath_;
    std::optional<Tune> tune_;  // of musicPath_, when it decodes
};

}  // namespace eng
