#pragma once

#include <cstddef>
#include <cstdint>

typedef struct mpg123_handle_struct mpg123_handle;

namespace eng {

// MPEG audio held in memory, decoded frame by frame by libmpg123 into 16-bit samples at the
// stream's own rate and channel count. Tags are skipped unread. The bytes must outlive it.
//
//     Mp3Decoder decoder(bytes, size);
//     const std::int16_t* samples; std::size_t count;
//     while (decoder.next(&samples, &count) == Mp3Decoder::Step::Samples) use(samples, count);
class Mp3Decoder {
  public:
    enum class Step {
        Samples,  // the next frame's samples are ready
        End,      // the stream is over
        Error,    // a part does not decode, or the format changes midway
    };

    Mp3Decoder(const std::uint8_t* bytes, std::size_t size);
    ~Mp3Decoder();
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    // `samples` (interleaved, `count` of them) stay valid until the next call.
    Step next(const std::int16_t** samples, std::size_t* count);
    // Known from the first frame on; 0 before.
    int rate() const { return rate_; }
    int channels() const { return channels_; }

  private:
    bool feedMore();
    bool takeFormat();

    mpg123_handle* handle_ = nullptr;
    const std::uint8_t* bytes_;
    std::size_t size_;
    std::size_t fed_ = 0;
    int rate_ = 0;
    int channels_ = 0;
    bool failed_ = false;
};

}  // namespace eng
