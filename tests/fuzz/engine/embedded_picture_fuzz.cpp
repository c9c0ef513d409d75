// The picture a particle file carries inline: base64 text of a gzip- or zlib-packed PNG.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/embedded_picture.h"
#include "engine/platform/sdl/sdl_media.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::unique_ptr<eng::Media> media = eng::createSdlMedia();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::decodeEmbeddedPicture(text, *media);
    return 0;
}
