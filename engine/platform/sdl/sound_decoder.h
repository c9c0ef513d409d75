#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/sdl/sound_clip.h"

namespace eng {

// Sound files as the game plays them, decoded by our own pass and never by the mixer's
// decoders: MP3 whole through libmpg123, or PCM WAVE. A file counts only if every part of it
// decodes; otherwise nothing, with a one-line reason in `why`.

// The file's samples, for an effect or a word, which are kept decoded.
std::optional<SoundClip> decodeSound(const std::uint8_t* bytes, std::size_t size,
                                     std::string* why = nullptr);
// Whether decodeSound would succeed, without keeping the samples: for music, which is
// decoded again as it plays.
bool soundDecodes(const std::uint8_t* bytes, std::size_t size, std::string* why = nullptr);

// A sound file's bytes; nothing when it is missing, not a regular file, or larger than any
// sound the game takes. The game's own are well under a megabyte; the bound leaves room for
// an hour of music at 128 kbit/s (58 MB) in swapped-in art.
std::optional<std::string> readSoundFile(const std::string& path);

inline const std::uint8_t* soundBytes(const std::string& file) {
    return reinterpret_cast<const std::uint8_t*>(file.data());
}

}  // namespace eng
