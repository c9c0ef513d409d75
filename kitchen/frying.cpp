#include "engine/actions.h"
#include "kit/dish.h"
#include "kit/level_index.h"
#include "kit/pick_up_sound.h"
#include "kitchen/hint_hands.h"
#include "kitchen/play_area.h"

namespace kitchen {

// The three raw puris fried together differ only in these values. Pan and ladle places are
// centred, dish and leaving places stretched. Rows are in the order a touch tests them.
struct FryRow {
    eng::Sprite* PlayArea::*puri;
    int PlayArea::*out;  // 1 while the puri has not been slid into the pan
    int dragMode;
    eng::Vec2 slideFrom;
    eng::Vec2 landing;
    void (PlayArea::*landed)();
    eng::Sprite* PlayArea::*bubble;
    bool hintOnlyWhileOthersOut;
    eng::Vec2 ladlePlace;
    int ladleZ;
    eng::Vec2 dishPlace;
    eng::Vec2 leaveTo;
};

}  // namespace kitchen

using namespace kitchen;
using S = PlayArea;

namespace {

// Puri, its still-out flag, its drag, where it slides in from and lands, the landing's call,
// its bubbles, whether the hint returns only while others are out, its place and z on the
// ladle, its place on the dish and where it leaves to.
// clang-format off
constexpr FryRow kFryPuris[] = {
    {&S::puri3, &S::puri3Out, Step::kPuri3IntoPan, {635, 540}, {635, 425}, &S::Chang_Puri_On_Bowl_3, &S::bubble3, false, {518, 405}, 15, {981, 393},  {1400, 356}},
    {&S::puri2, &S::puri2Out, Step::kPuri2IntoPan, {538, 540}, {538, 463}, &S::Chang_Puri_On_Bowl_2, &S::bubble2, false, {540, 455}, 15, {945, 345},  {1400, 374}},
    {&S::puri1, &S::puri1Out, Step::kPuri1IntoPan, {535, 540}, {535, 395}, &S::Chang_Puri_On_Bowl_1, &S::bubble1, true,  {605, 427}, 16, {1037, 350}, {1400, 396}},
};
// clang-format on

enum FryPuri { kFryPuri3, kFryPuri2, kFryPuri1 };

const FryRow* fryPuriForDrag(int dragMode) {
    for (const FryRow& row : kFryPuris)
        if (row.dragMode == dragMode) return &row;
    return nullptr;
}

// The last frying stage shows the puri the chosen dish needs; null keeps stage 3.
const char* doneImageFor(int dish) {
    switch (dish) {
        case kit::kPaniPuri:
        case kit::kDahiPuri:
            return "pan_Puri4.png";
        case kit::kSevPuri:
            return "Sev_Puri.png";
        default:
            return nullptr;
    }
}

}  // namespace

void PlayArea::Chang_Puri_On_Bowl_1() {
    landPuri(kFryPuris[kFryPuri1]);
}
void PlayArea::Chang_Puri_On_Bowl_2() {
    landPuri(kFryPuris[kFryPuri2]);
}
void PlayArea::Chang_Puri_On_Bowl_3() {
    landPuri(kFryPuris[kFryPuri3]);
}
void PlayArea::Put_Puri_Hand() {
    runHint(kDishToPanHint);
}
void PlayArea::Puri_Tool_Hand() {
    runHint(kLadleHint);
}

bool PlayArea::touchFrying() {
    switch (stepIndex) {
        case Step::kOil:
            if (touched(oilBottle)) {
                pickUp(Step::kOil);
                oilBottle->setImage("OilMain.png");
            }
            return true;
        case Step::kKnobForFire:
        case Step::kKnobForOff:
            if (touched(stoveKnobPanel)) openKnob();
            return true;
        case Step::kFireOn:
            if (touched(stoveKnob)) fireOn();
            return true;
        case Step::kRawPuris:
            pickRawPuri();
            return true;
        case Step::kLadle:
            if (touched(fryToolBack)) {
                pickUp(Step::kLadle);
                ladleHold = fryToolBack->position() - touchPoint;
            }
            return true;
        case Step::kCarryPuris:
            if (touched(fryToolBack)) carryPuris();
            return true;
        case Step::kFireOff:
            if (touched(stoveKnob)) fireOff();
            return true;
        case Step::kLeave:
            if (touched(nextButton)) leaveKitchen();
            return true;
        default:
            return false;
    }
}

bool PlayArea::dragFrying(eng::Vec2 p) {
    if (dragMode == Step::kOil) {
        if (follow(oilBottle, p, dropZone)) pourOil();
        return true;
    }
    if (dragMode == Step::kLadle) {
        // The ladle's anchor is its grip, far from its scoop: it keeps the place it was taken
        // by under the finger, and the finger's own spot is what meets the pan.
        carry(fryToolFront, p + ladleHold);
        if (follow(fryToolBack, p, dropZone, ladleHold)) liftPuris();
        return true;
    }
    if (const FryRow* row = fryPuriForDrag(dragMode)) {
        if (follow(this->*row->puri, p, panDropZone)) slidePuri(*row);
        return true;
    }
    return false;
}

void PlayArea::Put_Puri(float) {
    TouchEnable(true);
    panOil->setOpacity(255);
    stepIndex = Step::kRawPuris;
    runHint(kDishToPanHint);
}

void PlayArea::pickRawPuri() {
    // The first puri under the finger decides, even when it is already in the oil.
    for (const FryRow& row : kFryPuris) {
        eng::Sprite* puri = this->*row.puri;
        if (!touched(puri)) continue;
        if (this->*row.out == 1) {
            puri->setZ(13);
            pickUp(row.dragMode);
        }
        return;
    }
}

void PlayArea::slidePuri(const FryRow& row) {
    eng::Sprite* puri = this->*row.puri;
    // The puri floats on the oil: between the ripples and the hot oil.
    panOilWaves->setZ(4);
    puri->setZ(7);
    panOil->setZ(6);
    dragMode = Step::kNone;
    puri->setPosition(GetPositionMinCompress(row.slideFrom));
    const auto landed = row.landed;
    puri->runAction(eng::sequence(eng::moveTo(0.3, GetPositionMinCompress(row.landing)),
                                  eng::call([this, landed] { (this->*landed)(); })));
}

void PlayArea::landPuri(const FryRow& row) {
    bool othersOut = false;
    for (const FryRow& other : kFryPuris)
        if (&other != &row && this->*other.out == 1) othersOut = true;
    if (!row.hintOnlyWhileOthersOut || othersOut) Put_Puri_Hand();
    this->*row.out = 0;
    (this->*row.bubble)->setVisible(true);
    eng::Sprite* puri = this->*row.puri;
    puri->setScale(minScale);
    puri->setImage("pan_Puri1.png");
    // One pending call at most: a later landing keeps the first due time.
    scheduleOnce(
        "Show_Second_Puri", [this](float dt) { Show_Second_Puri(dt); }, 4);
}

void PlayArea::setAllPuriImages(const char* file) {
    for (const FryRow& row : kFryPuris) (this->*row.puri)->setImage(file);
}

void PlayArea::hideBubbles() {
    for (const FryRow& row : kFryPuris) (this->*row.bubble)->setVisible(false);
}

void PlayArea::Show_Second_Puri(float) {
    if (puri1Out != 0 || puri2Out != 0 || puri3Out != 0) return;
    hintHand->setVisible(false);
    hintHand->stopAllActions();
    setAllPuriImages("pan_Puri2.png");
    scheduleOnce(
        "Show_Third_Puri", [this](float dt) { Show_Third_Puri(dt); }, 3);
}

void PlayArea::Show_Third_Puri(float) {
    setAllPuriImages("pan_Puri3.png");
    scheduleOnce(
        "Show_Fourth_Puri", [this](float dt) { Show_Fourth_Puri(dt); }, 3);
}

void PlayArea::Show_Fourth_Puri(float) {
    if (const char* done = doneImageFor(Level_Index)) setAllPuriImages(done);
    scheduleOnce(
        "Puri_Tool_True", [this](float dt) { Puri_Tool_True(dt); }, 2);
}

void PlayArea::Puri_Tool_True(float) {
    stepIndex = Step::kLadle;
    const eng::Vec2 place = GetPositionMin({288, 389});
    fryToolBack->runAction(
        eng::sequence(eng::moveTo(1, place), eng::call([this] { Puri_Tool_Hand(); })));
    fryToolFront->runAction(eng::moveTo(1, place));
}

void PlayArea::liftPuris() {
    stepIndex = Step::kNone;
    dragMode = Step::kNone;
    hideBubbles();
    for (eng::Sprite* layer : {fryToolBack, fryToolFront}) {
        layer->setPosition(GetPositionMinCompress({750, 550}));
        layer->runAction(eng::sequence(eng::delay(0.5), eng::rotateTo(0.5, 0)));
    }
    // The puris lie between the ladle's back and front layers.
    for (const FryRow& row : kFryPuris) {
        eng::Sprite* puri = this->*row.puri;
        puri->setPosition(GetPositionMinCompress(row.ladlePlace));
        puri->setZ(row.ladleZ);
    }
    scheduleOnce(
        "Complt_Puri_Move_OnDish", [this](float dt) { Complt_Puri_Move_OnDish(dt); }, 0.5);
}

void PlayArea::Complt_Puri_Move_OnDish(float) {
    stepIndex = Step::kCarryPuris;
    runHint(specialWidth() ? kCarryTapHintSpecialWidth : kCarryTapHint);
}

void PlayArea::carryPuris() {
    hintHand->stopAllActions();
    hintHand->setVisible(false);
    CallSound(kit::kPickUpSound);
    stepIndex = Step::kNone;
    for (eng::Sprite* layer : {fryToolBack, fryToolFront})
        layer->runAction(eng::moveTo(1, GetPositionMin({1200, 500})));
    for (const FryRow& row : kFryPuris)
        (this->*row.puri)->runAction(eng::moveTo(1, GetPositionMin(row.dishPlace)));
    scheduleOnce(
        "Fry_Tool_Rotate", [this](float dt) { Fry_Tool_Rotate(dt); }, 1.2);
}

void PlayArea::Fry_Tool_Rotate(float) {
    auto away = [this] {
        return eng::sequence(eng::rotateTo(0.5, -40),
                             eng::moveTo(0.5, GetPositionMin({1500, 500})));
    };
    fryToolBack->runAction(away());
    fryToolFront->runAction(eng::sequence(away(), eng::call([this] { RandomSound(); }),
                                          eng::call([this] { Stove_Btn_true_2(); })));
}

void PlayArea::Go_Decoration() {
    for (const FryRow& row : kFryPuris)
        (this->*row.puri)->runAction(eng::moveTo(1, GetPositionMin(row.leaveTo)));
    puriDish->runAction(eng::sequence(eng::moveTo(1, GetPositionMin({1400, 343})), eng::delay(0),
                                      eng::call([this] { GoNextScreen(); })));
}
