/*
 * Reads a PCM WAVE file into 16-bit samples by walking its chunks. The format chunk must come
 * before the data chunk, whose sample layout it gives; the first data chunk ends the walk, and
 * other chunks are skipped. Lengths in the file are checked against the bytes at hand before
 * anything is read through them.
 */
#include "engine/platform/sdl/wav_reader.h"

#include <algorithm>
#include <cstring>

namespace eng {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint32_t kHighestRate = 384000;

std::uint32_t le32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
}
// Built byte by byte, so neither the host's byte order nor alignment matters.
std::uint16_t le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::optional<SoundClip> refuse(std::string* why, const char* reason) {
    if (why) *why = reason;
    return std::nullopt;
}

struct Format {
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bits = 0;
};

}  // namespace

bool looksLikeWav(const std::uint8_t* bytes, std::size_t size) {
    return size >= 12 && std::memcmp(bytes, "RIFF", 4) == 0 &&
           std::memcmp(bytes + 8, "WAVE", 4) == 0;
}

std::optional<SoundClip> readWav(const std::uint8_t* bytes, std::size_t size, std::string* why) {
    if (!looksLikeWav(bytes, size)) return refuse(why, "not a WAVE file");
    std::optional<Format> format;
    std::size_t at = 12;
    // `at` never passes `size`, so the unsigned subtraction cannot wrap; fewer than 8 bytes left
    // hold no chunk header.
    while (size - at >= 8) {
        const std::uint8_t* chunk = bytes + at;
        const std::size_t length = le32(chunk + 4);
        const std::size_t body = at + 8;
        // The length is the file's claim; only the bytes really there may be read.
        const std::size_t present = std::min(length, size - body);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (present < 16) return refuse(why, "a WAVE format chunk too short");
            const std::uint8_t* f = bytes + body;
            if (le16(f) != kPcm) return refuse(why, "a WAVE file that is not plain PCM");
            format = Format{le16(f + 2), le32(f + 4), le16(f + 14)};
            if (format->channels != 1 && format->channels != 2)
                return refuse(why, "a WAVE file with other than one or two channels");
            if (format->bits != 8 && format->bits != 16)
                return refuse(why, "a WAVE file with other than 8 or 16 bits a sample");
            if (format->rate == 0 || format->rate > kHighestRate)
                return refuse(why, "a WAVE file with an impossible sample rate");
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!format) return refuse(why, "WAVE samples before their format");
            const std::size_t bytesPerSample = format->bits / 8;
            // Division drops a partial frame: 10 bytes of 16-bit stereo give 2 frames.
            const std::size_t frames = present / (bytesPerSample * format->channels);
            if (frames == 0) return refuse(why, "a WAVE file without samples");
            SoundClip clip;
            clip.rate = static_cast<int>(format->rate);
            clip.channels = format->channels;
            clip.samples.resize(frames * format->channels);
            const std::uint8_t* from = bytes + body;
            for (std::size_t i = 0; i < clip.samples.size(); ++i) {
                // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
                // becomes 32512. 16-bit ones are already signed.
                clip.samples[i] = bytesPerSample == 1
                                      ? static_cast<std::int16_t>((from[i] - 128) * 256)
                                      : static_cast<std::int16_t>(le16(from + 2 * i));
            }
            return clip;
        }
        // Chunks are padded to an even length.
        const std::size_t next = body + length + (length & 1);
        // A body at 20 of length 5 leads to 26. A huge length can wrap a 32-bit size_t, and going
        // back could loop forever, so the walk must move forward and stay within the file.
        if (next <= at || next > size) break;
        at = next;
    }
    return refuse(why, "a WAVE file without samples");
}

}  // namespace eng
