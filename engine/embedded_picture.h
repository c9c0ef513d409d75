#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/texture.h"

namespace eng {

class Media;

// Particle files may carry their picture inline: base64 text of a gzip- or zlib-packed PNG
// (or of a plain PNG). These unpack it.

// Decodes base64, skipping white space; nothing on any other stray character.
std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text);
// Inflates gzip or zlib data; nothing when it is corrupt or would grow past `limit` bytes.
std::optional<std::vector<std::uint8_t>> inflatePacked(const std::vector<std::uint8_t>& packed,
                                                       std::size_t limit);
// The picture in a particle file's inline data, decoded by `media`; an empty image when it
// cannot be read.
Image decodeEmbeddedPicture(std::string_view base64, Media& media);

}  // namespace eng
