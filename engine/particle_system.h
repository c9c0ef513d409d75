#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/node.h"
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

struct Particle {
    Vec2 position;  // in the system's own space
    Vec2 velocity;
    float radialAccel = 0.0f, tangentialAccel = 0.0f;
    float size = 0.0f, sizeDelta = 0.0f;
    float rotation = 0.0f, rotationDelta = 0.0f;
    float color[4] = {1, 1, 1, 1}, colorDelta[4] = {0, 0, 0, 0};
    float life = 0.0f;  // seconds left
    float angle = 0.0f, degreesPerSecond = 0.0f, radius = 0.0f, radiusDelta = 0.0f;
};

// Emits and moves particles every frame from its config. An empty config emits nothing.
class ParticleSystem : public Node {
  public:
    static std::shared_ptr<ParticleSystem> create(const std::string& file);

    const std::string& file() const { return file_; }
    const ParticleConfig& config() const { return config_; }
    const std::vector<Particle>& particles() const { return particles_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // False once the emission time is over and the last particle has died.
    bool active() const;

    const char* kindName() const override { return "particles"; }
    Content content() const override { return Content::Particles; }
    std::string imageName() const override { return file_; }
    void update(Ticks dt) override;

  private:
    void emitOne();

    std::string file_;
    ParticleConfig config_;
    std::shared_ptr<Texture> texture_;
    std::vector<Particle> particles_;
    double elapsed_ = 0.0;
    double emitCarry_ = 0.0;
};

}  // namespace eng
