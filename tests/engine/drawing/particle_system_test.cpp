/*
 * Runs the particle system end to end, partly through a real offscreen scene and partly by
 * stepping a system on its own. Scene tests add a system and count drawn frames, so time advances
 * a sixtieth of a second per frame and checks are tied to frame numbers. The other tests need no
 * drawing: they write small files, call update directly and compare the particle state with values
 * worked out by hand. The random source is shared between systems, so repeatability depends on
 * seeding it before each run.
 */
#include "engine/particle_system.h"

#include <cmath>
#include <fstream>

#include "tests/support/offscreen_fixture.h"

namespace {

using Particles = OffscreenScene;

// A particle file of the given dictionary entries, written into the asset folder.
void writeParticleFile(const std::string& path, const std::string& entries) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before a test loads it. Entries go in unescaped and must already be valid XML.
    std::ofstream(path) << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" << entries
                        << "</dict></plist>";
}

std::string entry(const char* key, double value) {
    return std::string("<key>") + key + "</key><real>" + std::to_string(value) + "</real>";
}

bool anyLit(const eng::Image& frame) {
    // Alpha is left out, because an opaque black background would otherwise count as lit. The
    // threshold of 40 lets faint traces pass as dark.
    for (std::size_t i = 0; i < frame.rgba.size(); i += 4) {
        if (frame.rgba[i] > 40 || frame.rgba[i + 1] > 40 || frame.rgba[i + 2] > 40) return true;
    }
    return false;
}

TEST_F(Particles, ABurstFromARealFileDrawsAndEndsAfterItsDuration) {
    copyFixture("burst.plist");
    auto* burst = scene_->add(eng::ParticleSystem::create(eng::particles(), "burst.plist"));
    burst->setPosition(100, 50);
    ASSERT_TRUE(burst->config().valid());
    ASSERT_NE(burst->texture(), nullptr);
    EXPECT_EQ(burst->texture()->width(), 8) << "the picture comes from the file itself";

    eng::Image frame;
    for (int i = 0; i < 6; ++i) frame = drawFrame();
    // 40 particles living 0.5 s: 80 a second, so 8 after a tenth of a second.
    EXPECT_EQ(burst->particles().size(), 8u);
    // Red, rising at 60 px/s from (100, 50) with 4 px of scatter, drawn 24 px wide.
    EXPECT_GT(pixelAt(frame, 100, 54).r, 100);
    EXPECT_EQ(pixelAt(frame, 100, 54).g, 0);
    EXPECT_EQ(pixelAt(frame, 20, 20).r, 0) << "nothing far from the emitter";

    for (int i = 6; i < 42; ++i) drawFrame();  // 0.7 s: the last ones still fly
    EXPECT_TRUE(burst->active());
    EXPECT_FALSE(burst->particles().empty());
    // Emission stops at 0.25 s and a particle lives 0.5 s, so the last one dies at about 0.75 s,
    // between the check at 42 frames (0.7 s) and this one at 48 (0.8 s).
    for (int i = 42; i < 48; ++i) frame = drawFrame();  // 0.8 s: emission ended at 0.25 s
    EXPECT_FALSE(burst->active());
    EXPECT_TRUE(burst->particles().empty());
    EXPECT_FALSE(anyLit(frame));
}

TEST_F(Particles, BrokenOrMissingFilesGiveAnEmptySystem) {
    copyFixture("truncated.plist");
    // One file exists but is cut short, the other is not there at all; both must still yield a
    // node that can be added, placed and drawn.
    for (const char* file : {"truncated.plist", "absent.plist"}) {
        auto* system = scene_->add(eng::ParticleSystem::create(eng::particles(), file));
        system->setPosition(100, 50);
        eng::Image frame;
        for (int i = 0; i < 10; ++i) frame = drawFrame();
        EXPECT_FALSE(system->active()) << file;
        EXPECT_TRUE(system->particles().empty()) << file;
        EXPECT_FALSE(anyLit(frame)) << file;
        EXPECT_TRUE(trace_.where("missing-asset", {{"file", file}}).any()) << file;
    }
}

TEST_F(Particles, APictureNamedByTheFileComesFromTheTextureCache) {
    writeFilled("dot.png", 6, 6, eng::kWhite);
    writeParticleFile(
        assets_ + "/named.plist",
        entry("maxParticles", 5) + "<key>textureFileName</key><string>dot.png</string>");
    auto system = eng::ParticleSystem::create(eng::particles(), "named.plist");
    ASSERT_NE(system->texture(), nullptr);
    // Six pixels is the width of the picture written above, which tells it apart from the 8 pixel
    // one embedded in burst.plist.
    EXPECT_EQ(system->texture()->width(), 6);
}

// The first particle, `frames` frames after it was made in the first frame.
eng::Particle firstParticleAfter(const std::string& file, int frames) {
    auto system = eng::ParticleSystem::create(eng::particles(), file);
    // The bound is inclusive: the first update makes the particle and the other `frames` updates
    // age it, so 29 means 30 updates.
    for (int i = 0; i <= frames; ++i) system->update(eng::kTicksPerFrame);
    EXPECT_FALSE(system->particles().empty());
    // The check above does not stop the function, so an empty list must be caught here before
    // front() is called.
    return system->particles().empty() ? eng::Particle{} : system->particles().front();
}

TEST_F(Particles, ParticlesMoveGrowAndFadeAsTheirFileSays) {
    const int k = 29;  // frames of age
    const float t = k / 60.0f;
    const float dt = 1.0f / 60.0f;
    // 600 a second with one-second lives: ten identical particles in the first frame.
    const std::string common = entry("maxParticles", 600) + entry("particleLifespan", 1) +
                               entry("duration", -1) + entry("finishColorAlpha", 1);
    // Expected values at k = 29, t = 0.4833. Gravity changes the velocity before each move, so the
    // fall is a sum of steps: 100 / 3600 * 435 = 12.08, where the smooth formula gives 11.68,
    // outside the tolerance. Size is then 19.67 and alpha 0.517; that case repeats
    // finishColorAlpha, and the later entry has to win. The flying particle gets to x = 29, turned
    // by 174 degrees. The circling one has radius 25.83 at 43.5 degrees, so about (-18.74,
    // -17.78).
    const struct {
        const char* what;
        std::string entries;
        eng::Vec2 position;
        float size, alpha, rotation;
    } cases[] = {
        {"falls under gravity",
         entry("gravityy", -100) + entry("startParticleSize", 10) +
             entry("finishParticleSize", 30) + entry("startColorAlpha", 1) +
             entry("finishColorAlpha", 0),
         {0, -100 * dt * dt * k * (k + 1) / 2},
         10 + 20 * t,
         1 - t,
         0},
        {"flies out along its angle",
         entry("speed", 60) + entry("angle", 0) + entry("rotationStart", 0) +
             entry("rotationEnd", 360),
         {60 * dt * k, 0},
         0,
         1,
         360 * t},
        {"circles inwards in radius mode",
         "<key>emitterType</key><integer>1</integer>" + entry("maxRadius", 50) +
             entry("minRadius", 0) + entry("rotatePerSecond", 90) + entry("angle", 0),
         {-(50 - 50 * t) * std::cos(90 * t * 3.14159265f / 180),
          -(50 - 50 * t) * std::sin(90 * t * 3.14159265f / 180)},
         0,
         1,
         0},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A separate name per case keeps one case from being served the file of another.
        const std::string file = "motion" + std::to_string(n++) + ".plist";
        writeParticleFile(assets_ + "/" + file, common + c.entries);
        const eng::Particle p = firstParticleAfter(file, k);
        EXPECT_NEAR(p.position.x, c.position.x, 0.05) << c.what;
        EXPECT_NEAR(p.position.y, c.position.y, 0.05) << c.what;
        EXPECT_NEAR(p.size, c.size, 0.05) << c.what;
        EXPECT_NEAR(p.color[3], c.alpha, 0.01) << c.what;
        EXPECT_NEAR(p.rotation, c.rotation, 0.05) << c.what;
    }
}

TEST_F(Particles, ASeededRunRepeatsExactly) {
    copyFixture("burst.plist");
    auto run = [](std::uint32_t seed) {
        // Seeding comes before creation, so every random draw of the run follows from the seed.
        eng::randomSource().seed(seed);
        auto system = eng::ParticleSystem::create(eng::particles(), "burst.plist");
        for (int i = 0; i < 20; ++i) system->update(eng::kTicksPerFrame);
        std::vector<float> xs;
        for (const eng::Particle& p : system->particles()) xs.push_back(p.position.x);
        return xs;
    };
    EXPECT_EQ(run(3), run(3));
    // Without this check, a system that ignored the random source would pass the one above.
    EXPECT_NE(run(3), run(4));
}

}  // namespace
