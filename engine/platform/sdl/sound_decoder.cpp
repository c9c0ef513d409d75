#include "engine/platform/sdl/sound_decoder.h"

#include "engine/file_bytes.h"
#include "engine/platform/sdl/mp3_decoder.h"
#include "engine/platform/sdl/wav_reader.h"

namespace eng {
namespace {

constexpr std::size_t kLargestSoundFile = std::size_t{64} << 20;
// An effect is kept decoded: ten minutes of 48 kHz stereo is far past any effect, and more
// would only fill memory.
constexpr std::size_t kMostClipSamples = std::size_t{10} * 60 * 48000 * 2;

bool refuse(std::string* why, const char* reason) {
    if (why) *why = reason;
    return false;
}

// Runs the whole MP3 through the decoder, handing each frame's samples to `take`, which may
// stop the pass by returning false.
template <typename Take>
bool decodeMp3(const std::uint8_t* bytes, std::size_t size, std::string* why, Take take) {
    Mp3Decoder decoder(bytes, size);
    const std::int16_t* samples = nullptr;
    std::size_t count = 0;
    bool any = false;
    for (;;) {
        switch (decoder.next(&samples, &count)) {
            case Mp3Decoder::Step::Samples:
                any = true;
                if (!take(decoder, samples, count)) return refuse(why, "too long for an effect");
                continue;
            case Mp3Decoder::Step::End:
                return any || refuse(why, "no audio in it");
            case Mp3Decoder::Step::Error:
                return refuse(why, "a part of it does not decode as MPEG audio");
        }
    }
}

}  // namespace

std::optional<SoundClip> decodeSound(const std::uint8_t* bytes, std::size_t size,
                                     std::string* why) {
    if (size == 0) {
        refuse(why, "an empty file");
        return std::nullopt;
    }
    if (looksLikeWav(bytes, size)) return readWav(bytes, size, why);
    SoundClip clip;
    const bool whole = decodeMp3(
        bytes, size, why, [&clip](const Mp3Decoder& d, const std::int16_t* s, std::size_t n) {
            if (clip.samples.size() + n > kMostClipSamples) return false;
            clip.rate = d.rate();
            clip.channels = d.channels();
            clip.samples.insert(clip.samples.end(), s, s + n);
            return true;
        });
    if (!whole) return std::nullopt;
    // Kept for as long as the game runs: no room to spare.
    clip.samples.shrink_to_fit();
    return clip;
}

bool soundDecodes(const std::uint8_t* bytes, std::size_t size, std::string* why) {
    if (size == 0) return refuse(why, "an empty file");
    if (looksLikeWav(bytes, size)) return readWav(bytes, size, why).has_value();
    return decodeMp3(bytes, size, why,
                     [](const Mp3Decoder&, const std::int16_t*, std::size_t) { return true; });
}

std::optional<std::string> readSoundFile(const std::string& path) {
    return readRegularFile(path, kLargestSoundFile);
}

}  // namespace eng
