#include "engine/platform/sdl/mp3_decoder.h"

#include <mpg123.h>

#include <algorithm>

namespace eng {
namespace {

// Fed a piece at a time, so the decoder holds little more than a frame of the file.
constexpr std::size_t kFeedBytes = 16 * 1024;
// A format is announced before samples; more announcements than this, or more frames without
// samples, in a row is noise.
constexpr int kMostAnnouncements = 4;
constexpr int kMostEmptyFrames = 64;

bool libraryStarted() {
    static const bool started = mpg123_init() == MPG123_OK;
    return started;
}

}  // namespace

Mp3Decoder::Mp3Decoder(const std::uint8_t* bytes, std::size_t size) : bytes_(bytes), size_(size) {
    int error = MPG123_OK;
    if (libraryStarted()) handle_ = mpg123_new(nullptr, &error);
    failed_ = handle_ == nullptr;
    if (failed_) return;
    mpg123_param(handle_, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_SKIP_ID3V2, 0.0);
    // 16-bit at whatever rate and channel count the stream has.
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    mpg123_format_none(handle_);
    for (std::size_t i = 0; i < rateCount; ++i) {
        mpg123_format(handle_, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    }
    failed_ = mpg123_open_feed(handle_) != MPG123_OK;
}

Mp3Decoder::~Mp3Decoder() {
    if (handle_) mpg123_delete(handle_);
}

bool Mp3Decoder::feedMore() {
    if (fed_ >= size_) return false;
    const std::size_t piece = std::min(kFeedBytes, size_ - fed_);
    if (mpg123_feed(handle_, bytes_ + fed_, piece) != MPG123_OK) return false;
    fed_ += piece;
    return true;
}

bool Mp3Decoder::takeFormat() {
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_getformat(handle_, &rate, &channels, &encoding) != MPG123_OK) return false;
    if (encoding != MPG123_ENC_SIGNED_16 || (channels != 1 && channels != 2) || rate <= 0)
        return false;
    // One clip has one format: a stream that changes midway is not one sound.
    if (rate_ != 0 && (rate != rate_ || channels != channels_)) return false;
    rate_ = static_cast<int>(rate);
    channels_ = channels;
    return true;
}

Mp3Decoder::Step Mp3Decoder::next(const std::int16_t** samples, std::size_t* count) {
    if (failed_) return Step::Error;
    int announcements = 0, emptyFrames = 0;
    for (;;) {
        off_t frame = 0;
        unsigned char* audio = nullptr;
        std::size_t bytes = 0;
        const int result = mpg123_decode_frame(handle_, &frame, &audio, &bytes);
        if (result == MPG123_NEED_MORE) {
            if (feedMore()) continue;
            // All fed, and what is left is less than a frame: the end of the stream.
            if (fed_ >= size_) return Step::End;
            break;
        }
        if (result == MPG123_DONE) return Step::End;
        if (result == MPG123_NEW_FORMAT) {
            if (++announcements > kMostAnnouncements || !takeFormat()) break;
            continue;
        }
        if (result != MPG123_OK || rate_ == 0) break;
        if (bytes == 0) {
            if (++emptyFrames > kMostEmptyFrames) break;
            continue;
        }
        *samples = reinterpret_cast<const std::int16_t*>(audio);
        *count = bytes / sizeof(std::int16_t);
        return Step::Samples;
    }
    failed_ = true;
    return Step::Error;
}

}  // namespace eng
