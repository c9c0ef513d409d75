// A picture file of any bytes through the checks and the decoder the game draws with.
#include <cstddef>
#include <cstdint>

#include "engine/platform/sdl/sdl_image_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::decodeImageBytes(data, size);
    return 0;
}
