/*
 * Carries the stove part of PlayArea as a chain of timed steps: the stove slides in, oil is
 * poured, the knob lights the flame, the oil heats, the flame goes off and the stove slides out.
 * Sprite actions and scheduleOnce callbacks pass control from one method to the next, so a change
 * to one duration shifts what follows it. The shared stepIndex names the input expected next;
 * pourOil, fireOn, fireOff and leaveKitchen set it to kNone while their animations play. Both
 * slides walk the same table of sprites and places.
 */
#include <cstdio>

#include "engine/actions.h"
#include "kit/dish.h"
#include "kit/level_index.h"
#include "kit/pick_up_sound.h"
#include "kit/scene_manager.h"
#include "kitchen/hint_hands.h"
#include "kitchen/play_area.h"

using namespace kitchen;
using S = PlayArea;

namespace {

// The stove group: where each sprite stands while in use (centred). It slides in from the
// left and leaves to centred x -600 at the same height.
struct StoveRow {
    // A pointer to member keeps the table constant and free of any one scene: this->*row.sprite
    // picks the sprite of the PlayArea at hand.
    eng::Sprite* PlayArea::*sprite;
    eng::Vec2 inUse;
    bool slidesIn;  // the hot oil waits over the pan from the start
};

// clang-format off
constexpr StoveRow kStoveGroup[] = {
    {&S::panBack,        {567, 425}, true},
    {&S::panFront,       {567, 425}, true},
    {&S::panOilWaves,    {571, 431}, true},
    {&S::panOil,         {571, 431}, false},
    {&S::stoveKnobPanel, {558, 169}, true},
    {&S::stove,          {564, 265}, true},
    {&S::stoveFlame,     {558, 299}, true},
    {&S::stoveKnob,      {560, 120}, true},
};
// clang-format on

constexpr float kOffScreenLeftX = -600;

}  // namespace

// Points at the same knob panel as Stove_Btn_true_2; only stepIndex tells the two apart, and
// openKnob reads it to choose between lighting and putting out.
void PlayArea::Stove_Btn_true() {
    stepIndex = Step::kKnobForFire;
    runHint(kKnobPanelHint);
}

void PlayArea::Stove_Btn_true_2() {
    stepIndex = Step::kKnobForOff;
    runHint(kKnobPanelHint);
}

void PlayArea::Stove_Fire_Anim_2() {
    showPulsingNext(Step::kLeave);
}

void PlayArea::Stav_True() {
    for (const StoveRow& row : kStoveGroup) {
        if (!row.slidesIn) continue;
        eng::Sprite* sprite = this->*row.sprite;
        auto move = eng::moveTo(1, GetPositionMinCompress(row.inUse));
        // Every move lasts 1 second, so the knob's arrival stands for the whole group's. Hanging
        // Start_Stov on that one sprite makes it run once instead of once per row.
        if (sprite == stoveKnob)
            sprite->runAction(eng::sequence(std::move(move), eng::call([this] { Start_Stov(); })));
        else
            sprite->runAction(std::move(move));
    }
}

void PlayArea::Start_Stov() {
    stepIndex = Step::kOil;
    dropZone->setPosition(GetPositionMinCompress({567, 550}));
    oilBottle->setPosition(GetPositionMin({1400, 278}));
    // The hand hint waits for the bottle to arrive, so it is not started while the bottle is still
    // moving.
    oilBottle->runAction(eng::sequence(eng::moveTo(1, GetPositionMin({987, 278})),
                                       eng::call([this] { HandMoveCall(); })));
}

eng::Vec2 PlayArea::oilPourPlace() const {
    return GetPositionMin(specialWidth() ? eng::Vec2{710, 420} : eng::Vec2{710, 550});
}

// Ends the drag by clearing both stepIndex and dragMode, then puts the tilted bottle at the
// pouring place. Touch is off only for the 0.35 seconds of the scaling.
void PlayArea::pourOil() {
    stepIndex = Step::kNone;
    dragMode = Step::kNone;
    oilBottle->runAction(eng::rotateTo(0.5, -80));
    oilBottle->setPosition(oilPourPlace());
    TouchEnable(false);
    oilBottle->runAction(eng::sequence(eng::show(), eng::scaleTo(0.35, minScale),
                                       eng::call([this] { TouchEnable(true); })));
    // Half a second matches the length of the tilt, so the stream appears when the bottle has
    // finished turning.
    scheduleOnce(
        "ShowPanOil", [this](float dt) { ShowPanOil(dt); }, 0.5);
}

void PlayArea::ShowPanOil(float) {
    runAction(eng::sequence(eng::call([this] { CallSound("add_water.mp3"); })));
    // The oil rises in the pan, rippling.
    panOilWaves->runAction(eng::scaleTo(4, minScale));
    oilBottle->setPosition(oilPourPlace());
    oilStream->stopAllActions();
    oilStream->setVisible(true);
    oilStream->runAction(eng::repeatForever(eng::sequence(
        eng::show(),
        eng::animate({"burger_oil_ani_01.png", "burger_oil_ani_02.png", "burger_oil_ani_03.png"},
                     0.2))));
    auto pourSound = [this] { return eng::call([this] { CallSound("add_water.mp3"); }); };
    oilBottle->runAction(eng::sequence(pourSound(), eng::delay(1), pourSound(), eng::delay(1),
                                       pourSound(), eng::call([this] { RandomSound(); })));
    // The waves need 4 seconds to grow to minScale; at 4.1 they are done before the stream is
    // taken away.
    scheduleOnce(
        "HideOilBotto", [this](float dt) { HideOilBotto(dt); }, 4.1);
}

void PlayArea::HideOilBotto(float) {
    oilStream->stopAllActions();
    oilStream->setVisible(false);
    // Goes back the way Start_Stov brought the bottle, through 987 and out to 1400. The five parts
    // of 0.3 seconds add up to 1.5 before the knob step opens.
    oilBottle->runAction(eng::sequence(
        eng::delay(0.3), eng::rotateTo(0.3, 0), eng::moveTo(0.3, GetPositionMin({987, 278})),
        eng::delay(0.3), eng::moveTo(0.3, GetPositionMin({1400, 278})),
        eng::call([this] { Stove_Btn_true(); })));
}

// Serves both turns of the knob. Call it only in kKnobForFire or kKnobForOff, since any step other
// than kKnobForFire leads to kFireOff.
void PlayArea::openKnob() {
    hintHand->stopAllActions();
    hintHand->setVisible(false);
    CallSound(kit::kPickUpSound);
    knobDim->setVisible(true);
    // fireOn and fireOff shrink the knob to scale 0, so it has to be grown again for the second
    // turn.
    stoveKnob->runAction(eng::sequence(eng::show(), eng::scaleTo(0.5, minScale)));
    stepIndex = stepIndex == Step::kKnobForFire ? Step::kFireOn : Step::kFireOff;
}

void PlayArea::fireOn() {
    CallSound(kit::kPickUpSound);
    stoveKnob->setImage("Stove_BT_2.png");
    // The knob is gone after 1 second, just when knobDim hides, and heating starts at 1.5 seconds.
    stoveKnob->runAction(eng::sequence(eng::delay(0.5), eng::scaleTo(0.5, 0), eng::delay(0.5),
                                       eng::call([this] { Stove_Fire_Anim(); })));
    stoveKnobPanel->setImage("Stove_BT_BG_2.png");
    stoveFlame->setVisible(true);
    knobDim->runAction(eng::sequence(eng::delay(1), eng::hide()));
    stepIndex = Step::kNone;
}

void PlayArea::fireOff() {
    hideBubbles();
    CallSound(kit::kPickUpSound);
    stoveKnob->setImage("Stove_BT_1.png");
    stoveKnob->runAction(eng::sequence(eng::delay(0.5), eng::scaleTo(0.5, 0), eng::delay(0.5)));
    stoveKnobPanel->setImage("Stove_BT_BG_1.png");
    stoveFlame->setVisible(false);
    // Here the follow-up hangs on knobDim, not on the knob: the Next button is offered after 1
    // second, once the dimming is gone.
    knobDim->runAction(
        eng::sequence(eng::delay(1), eng::hide(), eng::call([this] { Stove_Fire_Anim_2(); })));
    stepIndex = Step::kNone;
}

// Starts the countdown and the heating side by side. The heating waits 2 seconds here, 3 in
// Oil_Chang, 2 in Oil_Chang_2 and 3 in Oil_Chang_3, so Put_Puri comes after about 10 seconds; none
// of these steps turns touch back on.
void PlayArea::Stove_Fire_Anim() {
    schedule(
        "TimerCall", [this](float dt) { TimerCall(dt); }, 1);
    stoveFlame->runAction(eng::repeatForever(eng::animate({"stove2.png", "stove3.png"}, 0.2)));
    panOilWaves->runAction(eng::sequence(eng::delay(2), eng::call([this] { Oil_Chang(); })));
    TouchEnable(false);
}

void PlayArea::TimerCall(float) {
    timerClock->setVisible(true);
    timerLabel->setVisible(true);
    // Counts down before showing. Starting from 10, the first tick shows 9, the tenth shows 0 and
    // the eleventh hides the clock. The label's text changes only from 9 down, which is why the
    // format can hold a fixed 0 before the seconds.
    --timerSeconds;
    if (timerSeconds >= 0 && timerSeconds <= 9) {
        char text[16];
        std::snprintf(text, sizeof text, "0%d:0%d", timerMinutes, timerSeconds);
        timerLabel->setText(text);
        CallSound("ClockSound.mp3");
    } else if (timerSeconds < 0) {
        timerClock->setVisible(false);
        timerLabel->setVisible(false);
        // The timer repeats every second until it is removed by the name it was scheduled under,
        // so the two strings must stay equal.
        unschedule("TimerCall");
        timerLabel->setText("");
    }
}

void PlayArea::Oil_Chang() {
    panOil->runAction(eng::fadeIn(3));
    scheduleOnce(
        "Oil_Chang_2", [this](float dt) { Oil_Chang_2(dt); }, 3);
}

void PlayArea::Oil_Chang_2(float) {
    // By now the 3 second fade of panOil is over, so the waves can vanish beneath it without
    // leaving the pan empty.
    panOilWaves->setVisible(false);
    panOil->setOpacity(255);
    scheduleOnce(
        "Oil_Chang_3", [this](float dt) { Oil_Chang_3(dt); }, 2);
}

void PlayArea::Oil_Chang_3(float) {
    panOil->setOpacity(255);
    scheduleOnce(
        "Put_Puri", [this](float dt) { Put_Puri(dt); }, 3);
}

void PlayArea::leaveKitchen() {
    tapNextButton();
    stepIndex = Step::kNone;
    for (const StoveRow& row : kStoveGroup) {
        eng::Sprite* sprite = this->*row.sprite;
        // Takes every row, panOil included, although that one did not slide in. Only x changes, so
        // each sprite leaves level, and the knob again carries the single follow-up.
        auto move = eng::moveTo(1.5, GetPositionMinCompress({kOffScreenLeftX, row.inUse.y}));
        if (sprite == stoveKnob)
            sprite->runAction(eng::sequence(std::move(move), eng::delay(0),
                                            eng::call([this] { Go_Decoration(); })));
        else
            sprite->runAction(std::move(move));
    }
}

void PlayArea::GoNextScreen() {
    switch (Level_Index) {
        case kit::kPaniPuri:
            SceneManager::OnPaniPuri();
            break;
        case kit::kDahiPuri:
            SceneManager::OnDahiPuri();
            break;
        case kit::kSevPuri:
            SceneManager::OnSevPuri();
            break;
        default:
            break;  // no dish chosen: the empty kitchen stays
    }
}
