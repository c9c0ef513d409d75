#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/sdl/sound_clip.h"

namespace eng {

// A sound's samples in order, as its file holds them: 16-bit at the file's own rate and
// channel count, interleaved, handed out a stretch of whole frames at a time.
class SampleSource {
  public:
    virtual ~SampleSource() = default;
    int rate() const { return rate_; }
    int channels() const { return channels_; }
    // The next stretch (valid until the next call); false at the end.
    virtual bool next(const std::int16_t** samples, std::size_t* count) = 0;
    // Back to the first sample.
    virtual void rewind() = 0;

  protected:
    int rate_ = 0;
    int channels_ = 0;
};

// The samples of a decoded clip, which it shares.
std::unique_ptr<SampleSource> clipSource(std::shared_ptr<const SoundClip> clip);
// MPEG audio decoded as it is read, from bytes that have been decoded whole before (so that
// the mixer only ever plays what has passed that check); it shares them. Null when they hold
// no frame.
std::unique_ptr<SampleSource> mp3Source(std::shared_ptr<const std::string> bytes);

}  // namespace eng
