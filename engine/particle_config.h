#pragma once

#include "engine/particle_system.h"
#include "engine/plist.h"

namespace eng {

// Builds a particle config from a parsed particle file, its inline picture decoded by
// `media`. Anything that is not a dictionary with a positive particle count gives an invalid
// config.
ParticleConfig particleConfigFromPlist(const PlistValue& root, Media& media);

// More particles than this in one system is a broken or hostile file; the count is capped.
inline constexpr int kMaxParticlesPerSystem = 5000;

}  // namespace eng
