/*
 * Tests whether MP3 data held in memory really decodes, by feeding it to mpg123 and asking for one
 * frame of sound.
 */
#include "engine/platform/sdl/mp3_check.h"

#include <mpg123.h>

#include <memory>

namespace eng {
namespace {

struct HandleCloser {
    void operator()(mpg123_handle* handle) const { mpg123_delete(handle); }
};

// A format change is announced before the first samples; more than a few in a row is noise.
constexpr int kMostAnnouncements = 4;

}  // namespace

bool mp3FirstFrameDecodes(const std::uint8_t* bytes, std::size_t size) {
    // The library is initialised once, on the first call, and the result is kept; if it failed,
    // later calls return false too.
    static const bool started = mpg123_init() == MPG123_OK;
    if (!started || size == 0) return false;
    int error = MPG123_OK;
    const std::unique_ptr<mpg123_handle, HandleCloser> handle(mpg123_new(nullptr, &error));
    if (!handle) return false;
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    if (mpg123_open_feed(handle.get()) != MPG123_OK) return false;
    if (mpg123_feed(handle.get(), bytes, size) != MPG123_OK) return false;
    for (int i = 0; i < kMostAnnouncements; ++i) {
        off_t frame = 0;
        unsigned char* audio = nullptr;
        std::size_t decoded = 0;
        const int result = mpg123_decode_frame(handle.get(), &frame, &audio, &decoded);
        // A format announcement carries no samples, so the next round asks again. Any other result
        // settles the answer, including a request for more data when the first frame is cut short.
        if (result == MPG123_NEW_FORMAT) continue;
        return result == MPG123_OK && decoded > 0;
    }
    return false;
}

}  // namespace eng
