/*
 * Turns a parsed particle file into a ParticleConfig by looking up known keys in a dictionary and
 * writing what it finds over the defaults. Plain numbers and colour channels are driven by two
 * constant tables, while the emitter type, particle count, blend factors and texture are handled
 * one by one. A key that is absent leaves its default in place. Validity rests on the particle
 * count alone, so a root that is not a dictionary comes back invalid because that count stays 0.
 */
#include "engine/particle_config.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/embedded_picture.h"

namespace eng {

namespace {

// Pairs a key with a function that returns a reference to its field. A function is used rather
// than a member pointer because some fields are nested, such as gravity.x. The lambdas capture
// nothing, so they convert to plain function pointers and the table can be constexpr.
struct NumberKey {
    std::string_view key;
    float& (*field)(ParticleConfig&);
};

// Every plain number a particle file may hold, by its key.
constexpr NumberKey kNumberKeys[] = {
    {"duration", [](ParticleConfig& c) -> float& { return c.duration; }},
    {"particleLifespan", [](ParticleConfig& c) -> float& { return c.lifespan; }},
    {"particleLifespanVariance", [](ParticleConfig& c) -> float& { return c.lifespanVariance; }},
    {"angle", [](ParticleConfig& c) -> float& { return c.angle; }},
    {"angleVariance", [](ParticleConfig& c) -> float& { return c.angleVariance; }},
    {"speed", [](ParticleConfig& c) -> float& { return c.speed; }},
    {"speedVariance", [](ParticleConfig& c) -> float& { return c.speedVariance; }},
    {"gravityx", [](ParticleConfig& c) -> float& { return c.gravity.x; }},
    {"gravityy", [](ParticleConfig& c) -> float& { return c.gravity.y; }},
    {"sourcePositionVariancex",
     [](ParticleConfig& c) -> float& { return c.sourcePositionVariance.x; }},
    {"sourcePositionVariancey",
     [](ParticleConfig& c) -> float& { return c.sourcePositionVariance.y; }},
    {"radialAcceleration", [](ParticleConfig& c) -> float& { return c.radialAcceleration; }},
    {"radialAccelVariance", [](ParticleConfig& c) -> float& { return c.radialAccelVariance; }},
    {"tangentialAcceleration",
     [](ParticleConfig& c) -> float& { return c.tangentialAcceleration; }},
    {"tangentialAccelVariance",
     [](ParticleConfig& c) -> float& { return c.tangentialAccelVariance; }},
    {"startParticleSize", [](ParticleConfig& c) -> float& { return c.startSize; }},
    {"startParticleSizeVariance", [](ParticleConfig& c) -> float& { return c.startSizeVariance; }},
    {"finishParticleSize", [](ParticleConfig& c) -> float& { return c.finishSize; }},
    // Editors write this one key with either capital.
    {"finishParticleSizeVariance",
     [](ParticleConfig& c) -> float& { return c.finishSizeVariance; }},
    {"FinishParticleSizeVariance",
     [](ParticleConfig& c) -> float& { return c.finishSizeVariance; }},
    {"rotationStart", [](ParticleConfig& c) -> float& { return c.rotationStart; }},
    {"rotationStartVariance", [](ParticleConfig& c) -> float& { return c.rotationStartVariance; }},
    {"rotationEnd", [](ParticleConfig& c) -> float& { return c.rotationEnd; }},
    {"rotationEndVariance", [](ParticleConfig& c) -> float& { return c.rotationEndVariance; }},
    {"maxRadius", [](ParticleConfig& c) -> float& { return c.maxRadius; }},
    {"maxRadiusVariance", [](ParticleConfig& c) -> float& { return c.maxRadiusVariance; }},
    {"minRadius", [](ParticleConfig& c) -> float& { return c.minRadius; }},
    {"rotatePerSecond", [](ParticleConfig& c) -> float& { return c.rotatePerSecond; }},
    {"rotatePerSecondVariance",
     [](ParticleConfig& c) -> float& { return c.rotatePerSecondVariance; }},
};

// The member pointer selects a whole array of four floats, and the full key is the prefix followed
// by a channel name.
struct ColorKey {
    std::string_view prefix;
    float (ParticleConfig::*channels)[4];
};

constexpr ColorKey kColorKeys[] = {
    {"startColor", &ParticleConfig::startColor},
    {"startColorVariance", &ParticleConfig::startColorVariance},
    {"finishColor", &ParticleConfig::finishColor},
    {"finishColorVariance", &ParticleConfig::finishColorVariance},
};

// The order matters: a name's position is the index written in the colour arrays, so red is 0 and
// alpha is 3.
constexpr std::string_view kChannelNames[4] = {"Red", "Green", "Blue", "Alpha"};

// Reads a whole number, giving `fallback` when the key is absent. The cast drops any fraction, so
// 99.9 becomes 99.
int integerOf(const PlistValue& root, std::string_view key, int fallback) {
    const PlistValue* v = root.find(key);
    if (!v) return fallback;
    double n = v->number(fallback);
    // Clamping comes before the cast because converting a double outside int's range is undefined
    // behaviour. A value of 3e9 ends as 1000000000.
    return static_cast<int>(std::clamp(n, -1.0e9, 1.0e9));
}

}  // namespace

ParticleConfig particleConfigFromPlist(const PlistValue& root, Media& media) {
    ParticleConfig c;
    if (root.kind() != PlistValue::Kind::Dict) return c;

    // Rows are applied in table order, so if a file holds both spellings of the finish size
    // variance, the capitalised one, listed later, wins.
    for (const NumberKey& k : kNumberKeys) {
        if (const PlistValue* v = root.find(k.key)) {
            float& field = k.field(c);
            // The field's current value is handed to number() as its fallback.
            field = static_cast<float>(v->number(field));
        }
    }
    for (const ColorKey& k : kColorKeys) {
        for (int i = 0; i < 4; ++i) {
            std::string key = std::string(k.prefix) + std::string(kChannelNames[i]);
            if (const PlistValue* v = root.find(key)) {
                // The parentheses are needed, since [] binds tighter than .* does.
                float& channel = (c.*k.channels)[i];
                channel = static_cast<float>(v->number(channel));
            }
        }
    }
    // Only 1 selects the radius emitter; any other number is treated as gravity.
    c.emitter = integerOf(root, "emitterType", 0) == 1 ? ParticleConfig::Emitter::Radius
                                                       : ParticleConfig::Emitter::Gravity;
    // A negative count becomes 0, which makes the config invalid, and 20000 becomes 5000.
    c.maxParticles = std::clamp(integerOf(root, "maxParticles", 0), 0, kMaxParticlesPerSystem);
    c.blendSource = integerOf(root, "blendFuncSource", c.blendSource);
    c.blendDestination = integerOf(root, "blendFuncDestination", c.blendDestination);
    if (const PlistValue* v = root.find("textureFileName")) c.textureFileName = v->text();
    // Empty text is skipped, leaving textureImage empty so that ParticleSystem::create can turn to
    // textureFileName instead.
    if (const PlistValue* v = root.find("textureImageData"); v && !v->text().empty()) {
        c.textureImage = decodeEmbeddedPicture(v->text(), media);
    }
    return c;
}

ParticleConfig loadParticleConfig(const std::string& path, Media& media) {
    return particleConfigFromPlist(readPlistFile(path), media);
}

}  // namespace eng
