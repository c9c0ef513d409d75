#pragma once

#include "engine/geometry.h"

namespace assembly {

// Where the big mixing bowl stands through the filling course (design, placed stretched).
inline constexpr eng::Vec2 kMixBowlPlace{500, 260};

}  // namespace assembly
