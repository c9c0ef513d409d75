/*
 * Runs a particle effect as a scene node: a shared config read once gives the starting values, and
 * each update moves, ages, removes and emits particles in the node's own space. What a particle
 * does over its life is settled at birth, when the variances are rolled and turned into per-second
 * changes that later updates only multiply by time. Gravity mode integrates velocity and
 * acceleration, while radius mode recomputes the position from an angle and a radius. The elapsed
 * time and a fractional particle count carry over between updates.
 */
#include "engine/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/particle_config.h"
#include "engine/particle_library.h"
#include "engine/random.h"
#include "engine/texture_cache.h"
#include "engine/trace.h"

namespace eng {

namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
// Shortest life a particle gets, so rates and per-second changes stay finite.
constexpr float kMinLife = 1.0f / 600.0f;

// Where a radius-mode particle sits: on its circle, at its angle in degrees.
Vec2 onCircle(const Particle& p) {
    // Both signs are flipped, so 0 degrees lies at (-radius, 0) and 90 degrees at (0, -radius).
    const float a = p.angle * kDegreesToRadians;
    return {-std::cos(a) * p.radius, -std::sin(a) * p.radius};
}

}  // namespace

// The result is never null: an unreadable file gives a system with an invalid config, which
// update() and active() check first.
std::shared_ptr<ParticleSystem> ParticleSystem::create(ParticleLibrary& library,
                                                       const std::string& file) {
    auto system = std::make_shared<ParticleSystem>();
    system->file_ = file;
    system->random_ = &library.random();
    const ParticleLibrary::Entry& entry = library.entry(file);
    system->config_ = entry.config;
    const ParticleConfig& c = *system->config_;
    if (!c.valid()) {
        library.trace().emit(TraceEvent("missing-asset").str("file", file));
        return system;
    }
    library.trace().assetLoaded(file);
    // A picture inside the file wins over a named one; with neither, the texture stays null.
    if (entry.inlinePicture) {
        system->texture_ = entry.inlinePicture;
    } else if (!c.textureFileName.empty()) {
        system->texture_ = library.textures().get(c.textureFileName);
    }
    // Emission stops at this count, so the vector does not reallocate while running.
    system->particles_.reserve(static_cast<std::size_t>(c.maxParticles));
    return system;
}

// Takes one random draw even when the variance is zero, so adding or reordering calls changes the
// values that follow.
float ParticleSystem::vary(float base, float variance) {
    return base + variance * random_->signedUnit();
}

bool ParticleSystem::active() const {
    if (!config_->valid()) return false;
    const bool emitting = config_->duration < 0.0f || elapsed_ < config_->duration;
    return emitting || !particles_.empty();
}

// Particles are emitted after the move, so a new one first moves on the next update, and slots
// freed by the dead can be refilled at once.
void ParticleSystem::update(Ticks dt) {
    if (!config_->valid() || dt <= 0) return;
    const float seconds = static_cast<float>(ticksToSeconds(dt));
    const bool gravityMode = config_->emitter == ParticleConfig::Emitter::Gravity;

    for (Particle& p : particles_) {
        p.life -= seconds;
        if (p.life <= 0.0f) continue;
        if (gravityMode) {
            Vec2 radial;
            const float length = std::hypot(p.position.x, p.position.y);
            // A particle exactly at the origin has no outward direction; the test avoids dividing
            // by zero.
            if (length > 0.0f) radial = p.position * (1.0f / length);
            // The outward direction turned a quarter: (1, 0) becomes (0, 1).
            const Vec2 tangential{-radial.y, radial.x};
            const Vec2 accel =
                radial * p.radialAccel + tangential * p.tangentialAccel + config_->gravity;
            p.velocity = p.velocity + accel * seconds;
            // Uses the velocity just updated, so this step's acceleration already counts.
            p.position = p.position + p.velocity * seconds;
        } else {
            p.angle += p.degreesPerSecond * seconds;
            p.radius += p.radiusDelta * seconds;
            p.position = onCircle(p);
        }
        p.size = std::max(0.0f, p.size + p.sizeDelta * seconds);
        p.rotation += p.rotationDelta * seconds;
        for (int i = 0; i < 4; ++i) {
            p.color[i] = std::clamp(p.color[i] + p.colorDelta[i] * seconds, 0.0f, 1.0f);
        }
    }
    std::erase_if(particles_, [](const Particle& p) { return p.life <= 0.0f; });

    float emitSeconds = seconds;
    if (config_->duration >= 0.0f) {
        // Only the part of the step inside the duration emits: with 1 s in all, 0.99 s elapsed and
        // a 0.02 s step, that is 0.01 s. It must be worked out before elapsed_ advances.
        emitSeconds = std::clamp(config_->duration - static_cast<float>(elapsed_), 0.0f, seconds);
    }
    elapsed_ += seconds;
    if (emitSeconds <= 0.0f) return;
    // Spreads a full system over one mean life: 100 particles living 2 s give 50 a second. At 60
    // updates a second that adds about 0.83 each time, so the first emits none and the second
    // emits one and carries 0.67.
    const double rate = config_->maxParticles / std::max(config_->lifespan, kMinLife);
    emitCarry_ += emitSeconds * rate;
    while (emitCarry_ >= 1.0 &&
           particles_.size() < static_cast<std::size_t>(config_->maxParticles)) {
        emitOne();
        emitCarry_ -= 1.0;
    }
    // A full system does not save up particles for a burst later.
    emitCarry_ = std::min(emitCarry_, 1.0);
}

void ParticleSystem::emitOne() {
    const ParticleConfig& c = *config_;
    Particle p;
    p.life = std::max(kMinLife, vary(c.lifespan, c.lifespanVariance));
    // Each change is the whole difference over the particle's life: size 10 to 30 in 2 s grows by
    // 10 a second.
    const float inverseLife = 1.0f / p.life;
    p.position = {vary(0.0f, c.sourcePositionVariance.x), vary(0.0f, c.sourcePositionVariance.y)};

    const float startSize = std::max(0.0f, vary(c.startSize, c.startSizeVariance));
    // A finish size of -1 keeps the start size.
    const float finishSize =
        c.finishSize < 0.0f ? startSize : std::max(0.0f, vary(c.finishSize, c.finishSizeVariance));
    p.size = startSize;
    p.sizeDelta = (finishSize - startSize) * inverseLife;

    const float startRotation = vary(c.rotationStart, c.rotationStartVariance);
    const float endRotation = vary(c.rotationEnd, c.rotationEndVariance);
    p.rotation = startRotation;
    p.rotationDelta = (endRotation - startRotation) * inverseLife;

    for (int i = 0; i < 4; ++i) {
        const float start = std::clamp(vary(c.startColor[i], c.startColorVariance[i]), 0.0f, 1.0f);
        const float end = std::clamp(vary(c.finishColor[i], c.finishColorVariance[i]), 0.0f, 1.0f);
        p.color[i] = start;
        p.colorDelta[i] = (end - start) * inverseLife;
    }

    const float direction = vary(c.angle, c.angleVariance);
    if (c.emitter == ParticleConfig::Emitter::Gravity) {
        const float speed = vary(c.speed, c.speedVariance);
        const float radians = direction * kDegreesToRadians;
        p.velocity = {std::cos(radians) * speed, std::sin(radians) * speed};
        p.radialAccel = vary(c.radialAcceleration, c.radialAccelVariance);
        p.tangentialAccel = vary(c.tangentialAcceleration, c.tangentialAccelVariance);
    } else {
        p.radius = vary(c.maxRadius, c.maxRadiusVariance);
        // Reaches the minimum radius as life ends: from 100 to 20 in 2 s is -40 a second.
        p.radiusDelta = (c.minRadius - p.radius) * inverseLife;
        p.angle = direction;
        p.degreesPerSecond = vary(c.rotatePerSecond, c.rotatePerSecondVariance);
        // Replaces the spread position set above, as the circle alone places the particle in this
        // mode.
        p.position = onCircle(p);
    }
    particles_.push_back(p);
}

}  // namespace eng
