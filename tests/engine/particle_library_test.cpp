#include "engine/particle_library.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/particle_system.h"
#include "engine_fixture.h"

namespace {

using ParticleLibraryTest = EngineTest;

// Each file is read once: swapping what lies under its name changes nothing that follows,
// whether the first read found a particle file or not. Every burst of an unreadable file is
// still traced as missing.
TEST_F(ParticleLibraryTest, EachFileIsReadOnceWhetherItCouldBeReadOrNot) {
    const std::filesystem::path good = std::string(CHAAT_TEST_DATA) + "/engine/burst.plist";
    const std::filesystem::path bad = std::string(CHAAT_TEST_DATA) + "/engine/truncated.plist";
    struct Case {
        const char* what;
        std::filesystem::path first, then;
        bool valid;
    } cases[] = {
        {"unreadable, then mended", bad, good, false},
        {"readable, then damaged", good, bad, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path folder = scratch / "pack";
        std::filesystem::create_directories(folder);
        const eng::AssetFolder assets(folder.string());
        eng::ParticleLibrary library(engine->media(), assets, engine->trace(), engine->textures(),
                                     engine->random());
        const auto burst = [&] { return eng::ParticleSystem::create(library, "burst.plist"); };
        std::filesystem::copy_file(c.first, folder / "burst.plist",
                                   std::filesystem::copy_options::overwrite_existing);
        EXPECT_EQ(burst()->config().valid(), c.valid);
        std::filesystem::copy_file(c.then, folder / "burst.plist",
                                   std::filesystem::copy_options::overwrite_existing);
        EXPECT_EQ(burst()->config().valid(), c.valid) << "read again";
    }
    EXPECT_EQ(trace.where("missing-asset", {{"file", "burst.plist"}}).count(), 2u);
}

}  // namespace
