#include "engine/actions.h"
#include "kit/pick_up_sound.h"
#include "kitchen/hint_hands.h"
#include "kitchen/play_area.h"

namespace kitchen {

// The three dough balls rolled one after the other differ only in these values. The dough left
// in the bowl is scaled and placed in the bowl's own space.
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

}  // namespace kitchen

using namespace kitchen;
using S = PlayArea;

namespace {

// Take step, dough left in the bowl, where it sits, step once on the board, the pin comes by
// itself, roll step, the hint's timer and call, the end of the rolling and what follows it,
// the dish step, the puri on the dish, the next take step.
// clang-format off
constexpr BallRow kBalls[] = {
    {Step::kBall1ToBoard, 0.8f, {190, 120}, Step::kPinToBoard, false, Step::kRollBall1, "Rolling_Hand_2", &S::Rolling_Hand_2, &S::Stop_Rolling,   &S::Show_Golla_Dish,   Step::kPuri1ToDish, &S::puri1, Step::kBall2ToBoard},
    {Step::kBall2ToBoard, 0.7f, {190, 100}, Step::kNone,       true,  Step::kRollBall2, "Rolling_Hand_3", &S::Rolling_Hand_3, &S::Stop_Rolling_2, &S::Golla_Dish_Hand_2, Step::kPuri2ToDish, &S::puri2, Step::kBall3ToBoard},
    {Step::kBall3ToBoard, 0.0f, {190, 100}, Step::kNone,       true,  Step::kRollBall3, "Rolling_Hand_4", &S::Rolling_Hand_4, &S::Stop_Rolling_3, &S::Golla_Dish_Hand_3, Step::kPuri3ToDish, &S::puri3, Step::kNone},
};
// clang-format on

enum Ball { kBall1, kBall2, kBall3 };

// The ball whose `field` equals `value`; null when none does.
const BallRow* ballWhere(int BallRow::*field, int value) {
    for (const BallRow& row : kBalls)
        if (row.*field == value) return &row;
    return nullptr;
}

}  // namespace

void PlayArea::Rolling_Hand_2(float) {
    showRollingHand(kBalls[kBall1]);
}
void PlayArea::Rolling_Hand_3(float) {
    showRollingHand(kBalls[kBall2]);
}
void PlayArea::Rolling_Hand_4(float) {
    showRollingHand(kBalls[kBall3]);
}
void PlayArea::Stop_Rolling() {
    stopRolling(kBalls[kBall1]);
}
void PlayArea::Stop_Rolling_2() {
    stopRolling(kBalls[kBall2]);
}
void PlayArea::Stop_Rolling_3() {
    stopRolling(kBalls[kBall3]);
}
void PlayArea::Golla_Dish_Hand() {
    showDishHand(kBalls[kBall1]);
}
void PlayArea::Golla_Dish_Hand_2() {
    showDishHand(kBalls[kBall2]);
}
void PlayArea::Golla_Dish_Hand_3() {
    showDishHand(kBalls[kBall3]);
}
void PlayArea::HandMoveCall_2() {
    runHint(kBowlToBoardHint);
}
void PlayArea::Rolling_Hand() {
    runHint(kPinToBoardHint);
}

bool PlayArea::touchRolling() {
    if (stepIndex == Step::kToRolling) {
        if (touched(nextButton)) setUpRolling();
        return true;
    }
    if (stepIndex == Step::kToStove) {
        if (touched(nextButton)) clearTable();
        return true;
    }
    if (stepIndex == Step::kPinToBoard) {
        if (touched(roller)) pickUp(Step::kPinToBoard);
        return true;
    }
    if (const BallRow* row = ballWhere(&BallRow::takeStep, stepIndex)) {
        // The ball is hidden in the bowl until taken, so the bowl itself counts as well.
        if (touched(doughBall) || touched(mixBowl)) takeBall(*row);
        return true;
    }
    if (const BallRow* row = ballWhere(&BallRow::rollStep, stepIndex)) {
        if (touched(roller)) startRolling(*row);
        return true;
    }
    if (const BallRow* row = ballWhere(&BallRow::dishStep, stepIndex)) {
        if (touched(doughBall)) {
            pickUp(row->dishStep);
            doughBall->setZ(16);  // over the dish
        }
        return true;
    }
    return false;
}

bool PlayArea::dragRolling(eng::Vec2 p) {
    if (dragMode == Step::kPinToBoard) {
        if (follow(roller, p, dropZone)) landPin();
        return true;
    }
    if (const BallRow* row = ballWhere(&BallRow::takeStep, dragMode)) {
        if (follow(doughBall, p, dropZone)) landBall(*row);
        return true;
    }
    if (const BallRow* row = ballWhere(&BallRow::dishStep, dragMode)) {
        if (follow(doughBall, p, puriDish)) landFlatPuri(*row);
        return true;
    }
    return false;
}

void PlayArea::setUpRolling() {
    tapNextButton();
    TouchEnable(false);
    stepIndex = Step::kNone;
    const eng::Vec2 aside = GetPositionMin({150, 400});
    const float asideScale = 0.7f * minScale;
    mixBowl->runAction(eng::spawn(eng::scaleTo(1, asideScale), eng::moveTo(1, aside)));
    mixBowlFront->runAction(
        eng::sequence(eng::spawn(eng::scaleTo(1, asideScale), eng::moveTo(1, aside)),
                      eng::call([this] { Rolling_Bord_True(); })));
}

void PlayArea::Rolling_Bord_True() {
    stepIndex = Step::kBall1ToBoard;
    rollingBoard->runAction(eng::moveTo(1, GetPositionMin({575, 240})));
    roller->runAction(eng::sequence(eng::moveTo(1, GetPositionMin({960, 300})),
                                    eng::call([this] { HandMoveCall_2(); }),
                                    eng::call([this] { TouchEnable(true); })));
}

void PlayArea::takeBall(const BallRow& row) {
    pickUp(row.takeStep);
    dropZone->setPosition(GetPositionMin({570, 256}));
    doughBall->setVisible(true);
    // The dough left in the bowl shrinks; after the last ball it is gone.
    mixFrame->runAction(eng::scaleTo(0.3, row.doughLeft));
    mixFrame->runAction(eng::moveTo(0.3, row.doughPlace));
}

void PlayArea::landBall(const BallRow& row) {
    dragMode = Step::kNone;
    stepIndex = row.stepOnBoard;
    doughBall->setPosition(GetPositionMin({570, 256}));
    parkProbe(GetPositionMin({2000, 2000}));
    if (!row.pinMovesItself) {
        Rolling_Hand();
        return;
    }
    scheduleOnce(
        "Rolling_Move", [this](float dt) { Rolling_Move(dt); }, 0.5);
    const auto hint = row.rollHint;
    scheduleOnce(
        row.rollHintKey, [this, hint](float dt) { (this->*hint)(dt); }, 1);
}

void PlayArea::landPin() {
    stepIndex = Step::kNone;
    dragMode = Step::kNone;
    roller->runAction(eng::scaleTo(0.5, minScale));
    roller->setPosition(GetPositionMin({570, 255}));
    parkProbe(GetPositionMin({2000, 2000}));
    const BallRow& row = kBalls[kBall1];
    const auto hint = row.rollHint;
    scheduleOnce(
        row.rollHintKey, [this, hint](float dt) { (this->*hint)(dt); }, 1);
}

void PlayArea::Rolling_Move(float) {
    roller->runAction(eng::scaleTo(0.5, minScale));
    roller->runAction(eng::moveTo(0.3, GetPositionMin({570, 255})));
}

void PlayArea::showRollingHand(const BallRow& row) {
    stepIndex = row.rollStep;
    runHint(kPinTapHint);
}

void PlayArea::startRolling(const BallRow& row) {
    hintHand->stopAllActions();
    hintHand->setVisible(false);
    CallSound(kit::kPickUpSound);
    stepIndex = Step::kNone;
    roller->runAction(eng::repeatForever(eng::animate({"Rorring_01.png", "Rorring_02.png"}, 0.2)));
    roller->runAction(eng::repeatForever(
        eng::sequence(eng::moveTo(0.5, GetPositionMin({570, 320})), eng::delay(0),
                      eng::moveTo(0.5, GetPositionMin({570, 180})))));
    // The rolling is a fixed animation: the flat puri grows for 6 s whatever the finger does.
    doughBall->setScale(0.6f * minScale);
    doughBall->setImage("Flour_golla_3.png");
    const auto stop = row.stop;
    doughBall->runAction(eng::sequence(eng::delay(0), eng::scaleTo(6, minScale),
                                       eng::call([this, stop] { (this->*stop)(); })));
}

void PlayArea::stopRolling(const BallRow& row) {
    roller->stopAllActions();
    const auto next = row.afterStop;
    roller->runAction(eng::sequence(eng::moveTo(0, GetPositionMin({570, 160})), eng::delay(0.5),
                                    eng::call([this, next] { (this->*next)(); })));
}

void PlayArea::Show_Golla_Dish() {
    puriDish->runAction(eng::sequence(eng::moveTo(0.5, GetPositionMin({989, 343})),
                                      eng::call([this] { Golla_Dish_Hand(); })));
}

void PlayArea::showDishHand(const BallRow& row) {
    stepIndex = row.dishStep;
    runHint(kBoardToDishHint);
}

void PlayArea::landFlatPuri(const BallRow& row) {
    stepIndex = Step::kNone;
    dragMode = Step::kNone;
    (this->*row.puri)->setVisible(true);
    doughBall->setZ(6);
    doughBall->setVisible(false);
    doughBall->setImage("Flour_golla_1.png");
    doughBall->setPosition(GetPositionMinCompress({150, 411}));
    parkProbe(GetPositionMin({2000, 2000}));
    if (row.nextTakeStep != Step::kNone) {
        stepIndex = row.nextTakeStep;
        HandMoveCall_2();
        return;
    }
    puri2->runAction(eng::sequence(
        eng::delay(0), eng::call([this] { CallPartical(puri2->position(), "explosion_0.plist"); }),
        eng::call([this] { CallSound("all star .mp3"); }), eng::call([this] { RandomSound(); }),
        eng::call([this] { Show_Next_2(); })));
}

void PlayArea::Show_Next_2() {
    showPulsingNext(Step::kToStove);
}

void PlayArea::clearTable() {
    tapNextButton();
    dropZone->setPosition(GetPositionMinCompress({568, 455}));
    stepIndex = Step::kNone;
    roller->runAction(eng::moveTo(1, GetPositionMin({-600, 160})));
    rollingBoard->runAction(eng::moveTo(1, GetPositionMin({-600, 250})));
    mixBowl->runAction(eng::moveTo(1, GetPositionMin({-600, 400})));
    mixBowlFront->runAction(eng::sequence(eng::moveTo(1, GetPositionMin({-600, 400})),
                                          eng::call([this] { Stav_True(); })));
}
