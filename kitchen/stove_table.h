#pragma once

#include "engine/geometry.h"
#include "kitchen/play_area.h"

namespace kitchen {

// The stove group: where each sprite stands while in use (centred). It slides in from the
// left and leaves to centred x -600 at the same height.
struct StoveRow {
    eng::Sprite* PlayArea::*sprite;
    eng::Vec2 inUse;
    bool slidesIn;  // the hot oil waits over the pan from the start
};

inline constexpr StoveRow kStoveGroup[] = {
    {&PlayArea::panBack, {567, 425}, true},        {&PlayArea::panFront, {567, 425}, true},
    {&PlayArea::panOilWaves, {571, 431}, true},    {&PlayArea::panOil, {571, 431}, false},
    {&PlayArea::stoveKnobPanel, {558, 169}, true}, {&PlayArea::stove, {564, 265}, true},
    {&PlayArea::stoveFlame, {558, 299}, true},     {&PlayArea::stoveKnob, {560, 120}, true},
};

inline constexpr float kOffScreenLeftX = -600;

}  // namespace kitchen
