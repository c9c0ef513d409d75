#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/platform/sdl/music_duck.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

// Sound on SDL2_mixer. Music is streamed from its file; each effect file is decoded once and
// kept, and every effect plays on a channel of its own (more are opened when all are busy).
// Pitch is not supported by the mixer and is ignored: the game only ever asks for 1.
//
// Levels: every channel, the music's included, plays at -10 dB (volume 40 of 128). The pack
// is mastered for that gain, so the gaps between the files are the gaps heard and the tune
// with the three loudest other sounds peak on peak stays below full scale: the mix needs no
// limiter. While any spoken word plays the music is 6 dB lower still: the mixer hears of a
// word at the end of the block it starts in (23 ms) and is fully down 40 ms later, and after
// the last word it comes back over 400 ms.
class SdlMixerAudio : public AudioBackend {
  public:
    // Opens the audio device; null (with one line in `error`) when there is none, so the
    // caller can fall back to RecordingAudioBackend.
    static std::unique_ptr<SdlMixerAudio> open(std::string* error = nullptr);
    // The same in two halves, so that the slow one (a sound server answers) can run on a
    // helper thread while the window opens: SDL's audio started on the main thread (SDL starts
    // its parts there only), then the device opened on any thread, the window's meanwhile.
    static bool startAudio(std::string* error = nullptr);
    static std::unique_ptr<SdlMixerAudio> openDevice(std::string* error = nullptr);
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

  private:
    static constexpr int kMostChannels = 64;

    SdlMixerAudio(int rate, int bytesPerFrame);
    Mix_Chunk* effect(const std::string& path);
    int freeChannel();
    void play(const std::string& path, float pan, float gain, bool speech);
    // On the mixer's thread, after each block: moves the music's duck on.
    static void afterMix(void* self, unsigned char* stream, int bytes);
    void duckMusic(int bytes);

    Mix_Music* music_ = nullptr;
    std::string musicPath_;
    // Files that failed to decode stay here as null, so they are not retried every time.
    std::map<std::string, Mix_Chunk*> effects_;
    // Which channels play a word; written before the channel starts, read by the mixer.
    std::array<std::atomic<bool>, kMostChannels> speech_{};
    // The mixer thread's own.
    MusicDuck duck_;
    int musicVolume_;
    const int rate_, bytesPerFrame_;
};

}  // namespace eng
