#pragma once

#include <cstdint>
#include <memory>

#include "engine/platform/sdl/sample_source.h"

struct _SDL_AudioStream;

namespace eng {

// A sound on its way to the device: its source resampled and spread to 16-bit stereo at the
// device's rate, a block at a time as the mixer asks, looping or once.
class PlayingSound {
  public:
    PlayingSound(std::unique_ptr<SampleSource> source, int deviceRate, bool loop);
    ~PlayingSound();
    PlayingSound(const PlayingSound&) = delete;
    PlayingSound& operator=(const PlayingSound&) = delete;

    // Writes up to `bytes` (whole stereo frames) into `out` and says how many it wrote: all of
    // them until the sound is over.
    int pull(std::uint8_t* out, int bytes);
    bool over() const { return over_; }

  private:
    void feed();

    std::unique_ptr<SampleSource> source_;
    _SDL_AudioStream* stream_ = nullptr;
    const bool loop_;
    bool flushed_ = false;
    bool over_ = false;
    std::size_t samplesSinceStart_ = 0;
};

}  // namespace eng
