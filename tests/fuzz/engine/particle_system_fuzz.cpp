// A particle file of any bytes, read as the game reads one and burst for three seconds on
// the fixed clock.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/particle_system.h"
#include "engine/platform/sdl/sdl_backends.h"

namespace {

// Three seconds at 60 frames a second: 3 x 60 = 180.
constexpr int kBurstFrames = 180;

struct Rig {
    // The process id in the name keeps fuzzers running side by side from overwriting one another's
    // particle file.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("chaat-fuzz-particles-" + std::to_string(::getpid()));
    std::unique_ptr<eng::Engine> engine;

    Rig() {
        std::filesystem::create_directories(dir);
        eng::Engine::Options options;
        options.assetDir = dir.string();
        engine = std::make_unique<eng::Engine>(options,
                                               eng::sdlBackends((dir / "settings.txt").string()));
        engine->stage().runWithScene(eng::Scene::create("Fuzz", options.windowSize));
        engine->stage().frame();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Rig rig;
    const std::filesystem::path file = rig.dir / "burst.plist";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // A library of its own each time: a library reads each file once.
    eng::Engine& e = *rig.engine;
    eng::ParticleLibrary library(e.media(), e.assets(), e.trace(), e.textures(), e.random());
    std::shared_ptr<eng::ParticleSystem> burst =
        eng::ParticleSystem::create(library, "burst.plist");
    for (int i = 0; i < kBurstFrames && burst->active(); ++i) burst->update(eng::kTicksPerFrame);
    return 0;
}
