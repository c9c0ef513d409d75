#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/sdl/sample_source.h"

namespace eng {

// A tune to play: checked whole once, then decoded again each time it plays from its start.
// An MP3 is kept as its compressed bytes, a WAVE file as its samples.
class Tune {
  public:
    // Nothing when any part of the file does not decode.
    static std::optional<Tune> fromFile(std::string bytes);
    std::unique_ptr<SampleSource> fromTheStart() const;

  private:
    std::shared_ptr<const std::string> mp3_;
    std::shared_ptr<const SoundClip> samples_;
};

}  // namespace eng
