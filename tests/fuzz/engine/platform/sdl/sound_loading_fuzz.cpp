// A sound file of any bytes the way the game loads and plays it: through our own decoding
// pass, then into the mix that feeds the device, as an effect (a word) and as a looping tune.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/sdl/sound_decoder.h"
#include "engine/platform/sdl/sound_mix.h"
#include "engine/platform/sdl/tune.h"

namespace {

constexpr int kBlockBytes = 1024 * 4;
// Enough blocks to play any short input to its end, and to loop a short tune a few times.
constexpr int kMostBlocks = 64;

void mixBlocks(eng::SoundMix& mix) {
    std::vector<std::uint8_t> block(kBlockBytes);
    for (int i = 0; i < kMostBlocks; ++i) {
        std::fill(block.begin(), block.end(), 0);
        mix.mix(block.data(), kBlockBytes);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::SoundMix mix(44100);
    if (std::optional<eng::SoundClip> clip = eng::decodeSound(data, size)) {
        mix.playEffect(eng::clipSource(std::make_shared<const eng::SoundClip>(std::move(*clip))),
                       0.5f, 0.8f, true);
    }
    if (std::optional<eng::Tune> tune =
            eng::Tune::fromFile(std::string(reinterpret_cast<const char*>(data), size))) {
        mix.playMusic(tune->fromTheStart(), true);
    }
    mixBlocks(mix);
    return 0;
}
