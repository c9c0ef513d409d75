#pragma once

#include "kit/frame_steps.h"

namespace kitchen {

// PlayArea's step machine. stepIndex says what a touch-began may start, dragMode which drag a
// touch-moved drives; a drag has the number of the step that arms it. In the order of play.
struct Step {
    // clang-format off
    enum : int {
        kNone         = kit::FrameStep::kNone,      // an automatic sequence runs
        kLineUp       = 1,   // tap nextButtonStill: the line-up leaves
        kTaskPopUp    = 2,   // the task pop-up, then the bowl slides in
        kFlour        = 3,   // drag flourBag onto the bowl
        kSalt         = 5,   // drag saltShaker onto the bowl
        kSuji         = 6,   // drag sujiBag onto the bowl
        kWater        = 4,   // tap waterCupBack: the water is poured
        kMix          = 7,   // drag mixTool onto the bowl: five seconds of mixing
        kToRolling    = kit::FrameStep::kShowNext,  // tap nextButton: the board and the pin come
        kBall1ToBoard = 9,   // take the first dough ball from the bowl onto the board
        kPinToBoard   = 10,  // drag roller onto the board
        kRollBall1    = 11,  // tap roller: the first ball is rolled flat
        kPuri1ToDish  = 12,  // drag the flat puri onto puriDish
        kBall2ToBoard = 13,  // the second ball onto the board
        kRollBall2    = 14,  // tap roller: the second ball is rolled
        kPuri2ToDish  = 15,  // the second puri onto the dish
        kBall3ToBoard = 16,  // the third ball onto the board
        kRollBall3    = 17,  // tap roller: the third ball is rolled
        kPuri3ToDish  = 18,  // the third puri onto the dish, then a celebration
        kToStove      = 19,  // tap nextButton: the rolling things leave, the stove comes
        kOil          = 20,  // drag oilBottle onto the pan
        kKnobForFire  = 21,  // tap stoveKnobPanel: the knob zooms in
        kFireOn       = 22,  // tap stoveKnob: the fire, the ten-second clock, the oil heats
        kRawPuris     = 23,  // drag each raw puri still out onto the pan; four frying stages
        kLadle        = 26,  // drag fryToolBack onto the pan: the ladle lifts the puris
        kCarryPuris   = 27,  // tap fryToolBack: the puris go to the dish
        kKnobForOff   = 28,  // tap stoveKnobPanel: the knob zooms in
        kFireOff      = 29,  // tap stoveKnob: the fire goes out
        kLeave        = 30,  // tap nextButton: everything leaves, the dish's scene follows

        // The drags of the raw puris of kRawPuris, which are never steps themselves.
        kPuri3IntoPan = 23,  // puri3, the first a touch tests
        kPuri2IntoPan = 24,  // puri2
        kPuri1IntoPan = 25,  // puri1
    };
    // clang-format on
};

}  // namespace kitchen
