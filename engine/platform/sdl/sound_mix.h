#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/platform/sdl/music_duck.h"
#include "engine/platform/sdl/playing_sound.h"
#include "engine/platform/sdl/sample_source.h"

namespace eng {

// The game's mix: one tune and up to 64 effects at once, each resampled and spread to the
// device's 16-bit stereo as it plays, so that what is kept is only what the files hold.
// The mixer's thread calls mix() for every block; the rest is called from the main thread.
//
// Levels: every sound, the music included, plays at -10 dB (volume 40 of 128). The pack is
// mastered for that gain, so the gaps between the files are the gaps heard and the tune with
// the three loudest other sounds peak on peak stays below full scale: the mix needs no
// limiter. While any spoken word plays the music is 6 dB lower still: the mix hears of a word
// at the end of the block it starts in (23 ms) and is fully down 40 ms later, and after the
// last word it comes back over 400 ms.
class SoundMix {
  public:
    explicit SoundMix(int deviceRate);
    ~SoundMix();
    SoundMix(const SoundMix&) = delete;
    SoundMix& operator=(const SoundMix&) = delete;

    // Plays once, panned (-1 left, 1 right) at a gain of 0..1; a word also lowers the music.
    // Nothing plays when the source is null or all 64 voices are busy.
    void playEffect(std::unique_ptr<SampleSource> source, float pan, float gain, bool speech);
    void stopEffects();
    // Every effect playing holds still, and goes on from there; those played after are not held.
    void pauseEffects();
    void resumeEffects();

    // From its first sample, not paused; null stops the music.
    void playMusic(std::unique_ptr<SampleSource> source, bool loop);
    void pauseMusic();
    void resumeMusic();
    bool musicPlaying() const;

    // The mixer's thread: adds the next block of the mix to `stream` (silence on entry).
    void mix(std::uint8_t* stream, int bytes);

  private:
    static constexpr int kMostVoices = 64;

    struct Voice {
        std::unique_ptr<PlayingSound> sound;
        int volume = 0;                        // of 128
        std::uint8_t left = 255, right = 255;  // of 255, as the pan spreads them
        bool speech = false;
        bool paused = false;
    };
    void mixVoice(Voice& voice, std::uint8_t* stream, int bytes);

    const int rate_;
    mutable std::mutex lock_;
    std::array<Voice, kMostVoices> voices_;
    std::unique_ptr<PlayingSound> music_;
    bool musicPaused_ = false;
    int musicVolume_;
    MusicDuck duck_;
    std::vector<std::uint8_t> scratch_;  // the mixer thread's
};

}  // namespace eng
