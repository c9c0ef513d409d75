#pragma once

#include "engine/geometry.h"

namespace assembly {

// Off screen on the left, where the mixing bowl waits before the filling and goes when the
// plate takes its place.
inline constexpr eng::Vec2 kMixBowlAway{-600, 260};
// Where it stands through the filling course (placed stretched).
inline constexpr eng::Vec2 kMixBowlPlace{500, 260};

}  // namespace assembly
