/*
 * Serves the samples of a sound stretch by stretch through one interface, either from a clip
 * already in memory or from MPEG bytes decoded on the way. Both sources share ownership of their
 * data and keep a position of their own, so several can play the same clip or bytes at different
 * points. The two functions at the end build them, and return null rather than a source with
 * nothing to play.
 */
#include "engine/platform/sdl/sample_source.h"

#include <algorithm>
#include <optional>

#include "engine/platform/sdl/mp3_decoder.h"
#include "engine/platform/sdl/sound_decoder.h"

namespace eng {
namespace {

// A stretch of a clip: about 23 ms at 44.1 kHz, what the mixer takes a block at a time.
constexpr std::size_t kClipStretchFrames = 1024;

class ClipSource : public SampleSource {
  public:
    explicit ClipSource(std::shared_ptr<const SoundClip> clip) : clip_(std::move(clip)) {
        rate_ = clip_->rate;
        channels_ = clip_->channels;
    }
    bool next(const std::int16_t** samples, std::size_t* count) override {
        // `at_` counts samples, not frames: a full stretch moves it by 1024 for mono and 2048 for
        // stereo, and the last one takes what is left.
        const std::size_t left = clip_->samples.size() - at_;
        if (left == 0) return false;
        *samples = clip_->samples.data() + at_;
        *count = std::min(left, kClipStretchFrames * static_cast<std::size_t>(channels_));
        at_ += *count;
        return true;
    }
    void rewind() override { at_ = 0; }

  private:
    std::shared_ptr<const SoundClip> clip_;
    std::size_t at_ = 0;
};

class Mp3Source : public SampleSource {
  public:
    explicit Mp3Source(std::shared_ptr<const std::string> bytes) : bytes_(std::move(bytes)) {
        // Must come first: it creates the decoder that the next two lines ask for the format.
        rewind();
        rate_ = decoder_->rate();
        channels_ = decoder_->channels();
    }
    bool holdsAFrame() const { return pending_; }

    bool next(const std::int16_t** samples, std::size_t* count) override {
        // The frame decoded ahead by rewind() goes out first; only later calls decode more.
        if (pending_) {
            pending_ = false;
        } else if (decoder_->next(&samples_, &count_) != Mp3Decoder::Step::Samples) {
            return false;
        }
        *samples = samples_;
        *count = count_;
        return true;
    }
    // The first frame is decoded at once, so that the format is known before it plays.
    void rewind() override {
        decoder_.emplace(soundBytes(*bytes_), bytes_->size());
        pending_ = decoder_->next(&samples_, &count_) == Mp3Decoder::Step::Samples;
    }

  private:
    std::shared_ptr<const std::string> bytes_;
    std::optional<Mp3Decoder> decoder_;
    const std::int16_t* samples_ = nullptr;
    std::size_t count_ = 0;
    bool pending_ = false;
};

}  // namespace

std::unique_ptr<SampleSource> clipSource(std::shared_ptr<const SoundClip> clip) {
    if (!clip || clip->frames() == 0) return nullptr;
    return std::make_unique<ClipSource>(std::move(clip));
}

std::unique_ptr<SampleSource> mp3Source(std::shared_ptr<const std::string> bytes) {
    if (!bytes) return nullptr;
    auto source = std::make_unique<Mp3Source>(std::move(bytes));
    if (!source->holdsAFrame()) return nullptr;
    return source;
}

}  // namespace eng
