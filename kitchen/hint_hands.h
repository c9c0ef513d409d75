#pragma once

#include "engine/geometry.h"

namespace kitchen {

// One motion of the hint hand, in design coordinates (placed stretched). A back-and-forth
// hand goes from start to end and back, `seconds` each way; a pulsing one stays on start.
struct HintRow {
    eng::Vec2 start;
    eng::Vec2 end;
    double seconds = 0.0;
    bool pulse = false;
};

inline constexpr HintRow kBowlToBoardHint{{140, 390}, {540, 250}, 1.1};
inline constexpr HintRow kPinToBoardHint{{967, 250}, {540, 250}, 1.1};
inline constexpr HintRow kPinTapHint{{570, 235}, {}, 0.0, true};
inline constexpr HintRow kBoardToDishHint{{540, 250}, {1025, 330}, 1.1};
inline constexpr HintRow kKnobPanelHint{{500, 160}, {610, 160}, 0.7};
inline constexpr HintRow kDishToPanHint{{930, 310}, {520, 370}, 1.1};
inline constexpr HintRow kLadleHint{{170, 170}, {580, 410}, 1.1};
inline constexpr HintRow kCarryTapHint{{556, 430}, {}, 0.0, true};
// On the window widths that move the pouring places, the carry hint sits lower too.
inline constexpr HintRow kCarryTapHintSpecialWidth{{556, 310}, {}, 0.0, true};

}  // namespace kitchen
