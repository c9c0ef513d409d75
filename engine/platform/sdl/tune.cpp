/*
 * Checks a sound file once and keeps what is needed to start it again and again. One of the two
 * pointers is set, and which one tells how to play it.
 */
#include "engine/platform/sdl/tune.h"

#include "engine/platform/sdl/sound_decoder.h"
#include "engine/platform/sdl/wav_reader.h"

namespace eng {

std::optional<Tune> Tune::fromFile(std::string bytes) {
    Tune tune;
    if (looksLikeWav(soundBytes(bytes), bytes.size())) {
        std::optional<SoundClip> clip = readWav(soundBytes(bytes), bytes.size());
        if (!clip) return std::nullopt;
        tune.samples_ = std::make_shared<const SoundClip>(std::move(*clip));
        return tune;
    }
    // Only the verdict is kept; the compressed bytes move into the tune.
    if (!soundDecodes(soundBytes(bytes), bytes.size())) return std::nullopt;
    tune.mp3_ = std::make_shared<const std::string>(std::move(bytes));
    return tune;
}

std::unique_ptr<SampleSource> Tune::fromTheStart() const {
    return samples_ ? clipSource(samples_) : mp3Source(mp3_);
}

}  // namespace eng
