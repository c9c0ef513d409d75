#pragma once

#include "engine/geometry.h"

namespace kitchen {

// Where the dough bowl stands from the task pop-up to the rolling (design, placed stretched).
inline constexpr eng::Vec2 kDoughBowlPlace{568, 250};

}  // namespace kitchen
