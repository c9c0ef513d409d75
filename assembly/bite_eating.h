#pragma once

#include <vector>

#include "engine/geometry.h"
#include "engine/sprite.h"

namespace assembly {

// A bite spot's tag: still to be bitten, or bitten in this round.
inline constexpr int kUnbitten = 1;
inline constexpr int kBitten = 2;

// The first spot, in the spots' order, that a bite covering `bite` reaches and that is still
// unbitten; -1 when there is none. One bite marks one spot, however many it covers.
int spotReachedBy(const std::vector<eng::Sprite*>& spots, const eng::Rect& bite);

bool allBitten(const std::vector<eng::Sprite*>& spots);

}  // namespace assembly
