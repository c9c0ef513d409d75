// An asset pack's manifest of any text, and the sizes it gives its pictures.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/asset_manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const eng::AssetManifest manifest =
        eng::parseManifest(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const eng::ManifestEntry& entry : manifest.entries) manifest.pictureSize(entry.file);
    return 0;
}
