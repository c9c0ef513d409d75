#pragma once

#include <string>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/plist.h"
#include "engine/texture.h"

namespace eng {

// What a particle file describes (the XML plist of particle editors).
struct ParticleConfig {
    enum class Emitter { Gravity = 0, Radius = 1 };
    Emitter emitter = Emitter::Gravity;
    float duration = -1.0f;  // seconds; -1 for ever
    int maxParticles = 0;
    float lifespan = 1.0f, lifespanVariance = 0.0f;
    float angle = 90.0f, angleVariance = 0.0f;
    float speed = 0.0f, speedVariance = 0.0f;
    Vec2 gravity;
    Vec2 sourcePositionVariance;
    float radialAcceleration = 0.0f, radialAccelVariance = 0.0f;
    float tangentialAcceleration = 0.0f, tangentialAccelVariance = 0.0f;
    float startSize = 0.0f, startSizeVariance = 0.0f;
    float finishSize = 0.0f, finishSizeVariance = 0.0f;
    float rotationStart = 0.0f, rotationStartVariance = 0.0f;
    float rotationEnd = 0.0f, rotationEndVariance = 0.0f;
    float startColor[4] = {1, 1, 1, 1}, startColorVariance[4] = {0, 0, 0, 0};
    float finishColor[4] = {1, 1, 1, 0}, finishColorVariance[4] = {0, 0, 0, 0};
    // Radius emitter
    float maxRadius = 0.0f, maxRadiusVariance = 0.0f, minRadius = 0.0f;
    float rotatePerSecond = 0.0f, rotatePerSecondVariance = 0.0f;
    int blendSource = 770;       // GL_SRC_ALPHA
    int blendDestination = 771;  // GL_ONE_MINUS_SRC_ALPHA
    std::string textureFileName;
    Image textureImage;  // decoded from textureImageData when the file embeds its picture

    bool valid() const { return maxParticles > 0; }
};

class Media;

// Reads a particle file, its inline picture decoded by `media`; a missing or malformed one
// gives an invalid (empty) config.
ParticleConfig loadParticleConfig(const std::string& path, Media& media);

// Builds a particle config from a parsed particle file, its inline picture decoded by
// `media`. Anything that is not a dictionary with a positive particle count gives an invalid
// config.
ParticleConfig particleConfigFromPlist(const PlistValue& root, Media& media);

// More particles than this in one system is a broken or hostile file; the count is capped.
inline constexpr int kMaxParticlesPerSystem = 5000;

}  // namespace eng
