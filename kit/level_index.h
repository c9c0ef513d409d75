#pragma once

#include <cstdint>

// The dish the player chose: 1 Pani Puri, 2 Dahi Puri, 3 Sev Puri. The one game-wide variable.
extern std::int32_t Level_Index;
