/*
 * Checks how particle settings are read from property lists, both from files on disk and from
 * small XML texts built in place. Each route parses the list, copies its keys into a config and
 * decodes any embedded picture through the media decoders. A config without a usable particle
 * count is invalid, whereas a picture that cannot be decoded merely stays empty.
 */
#include "engine/particle_config.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/sdl/sdl_media.h"

namespace {

const std::string kData = CHAAT_TEST_DATA "/engine/";

// The decoders the game plays with.
eng::Media& media() {
    // Created on first use and then shared by the tests in this program, so the decoders are set
    // up once.
    static const std::unique_ptr<eng::Media> sdl = eng::createSdlMedia();
    return *sdl;
}

// Wraps the given keys in the smallest complete property list, so a test spells out just the
// entries it is about. Keys left out show the config's defaults.
eng::ParticleConfig fromXml(const std::string& dictBody) {
    return eng::particleConfigFromPlist(
        eng::parsePlist("<plist><dict>" + dictBody + "</dict></plist>"), media());
}

TEST(ParticleFile, ReadsTheEditorsKeysAndTheEmbeddedPicture) {
    const eng::ParticleConfig c = eng::loadParticleConfig(kData + "burst.plist", media());
    ASSERT_TRUE(c.valid());
    EXPECT_EQ(c.emitter, eng::ParticleConfig::Emitter::Gravity);
    EXPECT_EQ(c.maxParticles, 40);
    EXPECT_FLOAT_EQ(c.duration, 0.25f);
    EXPECT_FLOAT_EQ(c.lifespan, 0.5f);
    EXPECT_FLOAT_EQ(c.speed, 60.0f);
    EXPECT_FLOAT_EQ(c.sourcePositionVariance.x, 4.0f);
    EXPECT_FLOAT_EQ(c.startSize, 24.0f);
    EXPECT_FLOAT_EQ(c.startColor[0], 1.0f);
    EXPECT_FLOAT_EQ(c.startColor[1], 0.0f);
    EXPECT_FLOAT_EQ(c.finishColor[3], 1.0f);
    EXPECT_EQ(c.blendSource, 770);
    EXPECT_EQ(c.blendDestination, 1);
    EXPECT_EQ(c.textureFileName, "burst_dot.png");
    ASSERT_EQ(c.textureImage.width, 8);
    ASSERT_EQ(c.textureImage.height, 8);
    // The pixel bytes run red, green, blue, alpha, so indices 0 and 3 are the red and the alpha of
    // the first pixel.
    EXPECT_EQ(c.textureImage.rgba[0], 255);
    EXPECT_EQ(c.textureImage.rgba[3], 255) << "the dot is opaque";
}

TEST(ParticleFile, EachKeyLandsInItsOwnField) {
    // Pairs each key with a reader for the field it should fill. The lambdas capture nothing,
    // which lets them convert to plain function pointers. The finish size variance is listed under
    // two spellings that differ in their first letter, and both must reach the same field.
    const struct {
        const char* key;
        float (*field)(const eng::ParticleConfig&);
    } cases[] = {
        {"gravityx", [](const eng::ParticleConfig& c) { return c.gravity.x; }},
        {"gravityy", [](const eng::ParticleConfig& c) { return c.gravity.y; }},
        {"sourcePositionVariancey",
         [](const eng::ParticleConfig& c) { return c.sourcePositionVariance.y; }},
        {"radialAccelVariance", [](const eng::ParticleConfig& c) { return c.radialAccelVariance; }},
        {"tangentialAcceleration",
         [](const eng::ParticleConfig& c) { return c.tangentialAcceleration; }},
        {"finishParticleSizeVariance",
         [](const eng::ParticleConfig& c) { return c.finishSizeVariance; }},
        {"FinishParticleSizeVariance",
         [](const eng::ParticleConfig& c) { return c.finishSizeVariance; }},
        {"rotationEndVariance", [](const eng::ParticleConfig& c) { return c.rotationEndVariance; }},
        {"startColorVarianceBlue",
         [](const eng::ParticleConfig& c) { return c.startColorVariance[2]; }},
        {"finishColorGreen", [](const eng::ParticleConfig& c) { return c.finishColor[1]; }},
        {"finishColorVarianceAlpha",
         [](const eng::ParticleConfig& c) { return c.finishColorVariance[3]; }},
        {"maxRadiusVariance", [](const eng::ParticleConfig& c) { return c.maxRadiusVariance; }},
        {"minRadius", [](const eng::ParticleConfig& c) { return c.minRadius; }},
        {"rotatePerSecondVariance",
         [](const eng::ParticleConfig& c) { return c.rotatePerSecondVariance; }},
    };
    for (const auto& c : cases) {
        const auto config = fromXml("<key>maxParticles</key><integer>1</integer><key>" +
                                    std::string(c.key) + "</key><real>0.375</real>");
        // The value 0.375 is three eighths, which a float holds exactly. A key that was ignored or
        // stored in a neighbouring field would leave the field read here at another value.
        EXPECT_FLOAT_EQ(c.field(config), 0.375f) << c.key;
    }
    // No particle count is given, so this config is not a valid one, but the emitter type is still
    // read from it.
    EXPECT_EQ(fromXml("<key>emitterType</key><integer>1</integer>").emitter,
              eng::ParticleConfig::Emitter::Radius);
}

TEST(ParticleFile, BrokenOrHostileFilesGiveAnInvalidConfig) {
    // The configs are built while the table is being filled, so every load has already finished,
    // without throwing, before the first check. The blend row has a good count of 3, which leaves
    // the blend value as the sole reason for refusal.
    const struct {
        const char* what;
        eng::ParticleConfig config;
    } cases[] = {
        {"missing file", eng::loadParticleConfig(kData + "no-such.plist", media())},
        {"file cut off halfway", eng::loadParticleConfig(kData + "truncated.plist", media())},
        {"not a dictionary",
         eng::particleConfigFromPlist(eng::parsePlist("<plist><array/></plist>"), media())},
        {"no particles", fromXml("<key>duration</key><real>1</real>")},
        {"negative count", fromXml("<key>maxParticles</key><integer>-5</integer>")},
        // More than 64 bits hold: refused as unreadable rather than cast out of range.
        {"count beyond any integer", fromXml("<key>maxParticles</key><integer>1e20</integer>")},
        {"blend beyond any integer", fromXml("<key>maxParticles</key><integer>3</integer>"
                                             "<key>blendFuncSource</key><integer>-1e20</integer>")},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.config.valid()) << c.what;
    }
    // Two billion still fits in a 32-bit integer, so this count is readable and is lowered to the
    // cap of 5000 instead of being refused like 1e20.
    EXPECT_EQ(fromXml("<key>maxParticles</key><integer>2000000000</integer>").maxParticles, 5000);
}

TEST(ParticleFile, AnUnreadablePictureLeavesTheRestOfTheFileUsable) {
    const auto c = fromXml(
        "<key>maxParticles</key><integer>3</integer>"
        "<key>textureImageData</key><string>H4sIAAAAAAAA/not-really</string>");
    // Both checks matter: the picture is dropped, yet the count of 3 keeps the config usable.
    EXPECT_TRUE(c.valid());
    EXPECT_TRUE(c.textureImage.empty());
}

}  // namespace
