#pragma once

#include "engine/geometry.h"
#include "kitchen/play_area.h"

namespace kitchen {

// The three dough balls rolled one after the other differ only in these values. Scales are
// plain numbers; bowl positions are in the bowl's own coordinates.
struct BallRow {
    int takeStep;          // stepIndex of the take, and the dragMode of the ball's drag
    float doughLeft;       // what stays in the bowl (mixFrame's scale)
    eng::Vec2 doughPlace;  // where the rest of the dough sits in the bowl
    int stepOnBoard;       // stepIndex once the ball lies on the board
    bool pinMovesItself;   // false: the child brings the pin
    int rollStep;          // stepIndex of the tap on the pin
    const char* rollHintKey;
    void (PlayArea::*rollHint)(float);
    void (PlayArea::*stop)();
    void (PlayArea::*afterStop)();
    int dishStep;  // stepIndex and dragMode of the flat puri's drag to the dish
    eng::Sprite* PlayArea::*puri;
    int nextTakeStep;  // kNone: the last ball, the celebration follows
};

enum Ball { kBall1, kBall2, kBall3 };

inline constexpr BallRow kBalls[] = {
    {.takeStep = Step::kBall1ToBoard,
     .doughLeft = 0.8f,
     .doughPlace = {190, 120},
     .stepOnBoard = Step::kPinToBoard,
     .pinMovesItself = false,
     .rollStep = Step::kRollBall1,
     .rollHintKey = "Rolling_Hand_2",
     .rollHint = &PlayArea::Rolling_Hand_2,
     .stop = &PlayArea::Stop_Rolling,
     .afterStop = &PlayArea::Show_Golla_Dish,
     .dishStep = Step::kPuri1ToDish,
     .puri = &PlayArea::puri1,
     .nextTakeStep = Step::kBall2ToBoard},
    {.takeStep = Step::kBall2ToBoard,
     .doughLeft = 0.7f,
     .doughPlace = {190, 100},
     .stepOnBoard = Step::kNone,
     .pinMovesItself = true,
     .rollStep = Step::kRollBall2,
     .rollHintKey = "Rolling_Hand_3",
     .rollHint = &PlayArea::Rolling_Hand_3,
     .stop = &PlayArea::Stop_Rolling_2,
     .afterStop = &PlayArea::Golla_Dish_Hand_2,
     .dishStep = Step::kPuri2ToDish,
     .puri = &PlayArea::puri2,
     .nextTakeStep = Step::kBall3ToBoard},
    {.takeStep = Step::kBall3ToBoard,
     .doughLeft = 0.0f,
     .doughPlace = {190, 100},
     .stepOnBoard = Step::kNone,
     .pinMovesItself = true,
     .rollStep = Step::kRollBall3,
     .rollHintKey = "Rolling_Hand_4",
     .rollHint = &PlayArea::Rolling_Hand_4,
     .stop = &PlayArea::Stop_Rolling_3,
     .afterStop = &PlayArea::Golla_Dish_Hand_3,
     .dishStep = Step::kPuri3ToDish,
     .puri = &PlayArea::puri3,
     .nextTakeStep = Step::kNone},
};

// The ball whose `field` equals `value`; null when none does.
inline const BallRow* ballWhere(int BallRow::*field, int value) {
    for (const BallRow& row : kBalls)
        if (row.*field == value) return &row;
    return nullptr;
}

}  // namespace kitchen
