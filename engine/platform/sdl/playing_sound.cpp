/*
 * The mixer's requests drive the work: pull() drains the SDL stream and calls feed() for one more
 * block whenever the stream comes up short. When the source ends and does not loop, feed() flushes
 * the stream, and pull() reads on until nothing is left.
 */
#include "engine/platform/sdl/playing_sound.h"

#include <SDL.h>

namespace eng {

PlayingSound::PlayingSound(std::unique_ptr<SampleSource> source, int deviceRate, bool loop)
    : source_(std::move(source)), loop_(loop) {
    if (source_) {
        stream_ = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(source_->channels()),
                                     source_->rate(), AUDIO_S16SYS, 2, deviceRate);
    }
    // Without a source or a stream the sound is over at once, which keeps pull() from reaching
    // feed() with null pointers.
    over_ = stream_ == nullptr;
}

PlayingSound::~PlayingSound() {
    if (stream_) SDL_FreeAudioStream(stream_);
}

void PlayingSound::feed() {
    const std::int16_t* samples = nullptr;
    std::size_t count = 0;
    if (source_->next(&samples, &count)) {
        samplesSinceStart_ += count;
        if (SDL_AudioStreamPut(stream_, samples, static_cast<int>(count * sizeof(std::int16_t))) !=
            0) {
            over_ = true;
        }
        return;
    }
    // A loop goes on without a seam; a source that gave nothing since it began cannot loop.
    if (loop_ && samplesSinceStart_ > 0) {
        source_->rewind();
        // Counting afresh means a rewind that yields nothing ends the sound instead of looping
        // forever in pull().
        samplesSinceStart_ = 0;
        return;
    }
    SDL_AudioStreamFlush(stream_);
    flushed_ = true;
}

int PlayingSound::pull(std::uint8_t* out, int bytes) {
    int written = 0;
    while (!over_ && written < bytes) {
        const int got = SDL_AudioStreamGet(stream_, out + written, bytes - written);
        if (got < 0) {
            over_ = true;
            break;
        }
        written += got;
        if (written >= bytes) break;
        if (flushed_) {
            // A short read after the flush may not be the last; only an empty one is.
            over_ = got == 0;
            continue;
        }
        feed();
    }
    return written;
}

}  // namespace eng
