#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/particle_config.h"
#include "engine/texture.h"

namespace eng {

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
class ParticleLibrary;
class Random;

class ParticleSystem : public Node {
  public:
    // A system of the particle file `file`, read through `library` (which outlives it).
    static std::shared_ptr<ParticleSystem> create(ParticleLibrary& library,
                                                  const std::string& file);

    const std::string& file() const { return file_; }
    const ParticleConfig& config() const { return *config_; }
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

    float vary(float base, float variance);

    std::string file_;
    std::shared_ptr<const ParticleConfig> config_ = std::make_shared<const ParticleConfig>();
    Random* random_ = nullptr;
    std::shared_ptr<Texture> texture_;
    std::vector<Particle> particles_;
    double elapsed_ = 0.0;
    double emitCarry_ = 0.0;
};

}  // namespace eng
