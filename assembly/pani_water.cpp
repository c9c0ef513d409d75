#include <cassert>
#include <utility>
#include <vector>

#include "assembly/dish_values.h"
#include "assembly/mix_bowl_places.h"
#include "assembly/pani_puri.h"
#include "assembly/plate_slide.h"
#include "assembly/spoon_pour.h"
#include "assembly/topping_course.h"
#include "assembly/turn_counter.h"
#include "engine/actions.h"
#include "kit/pick_up_sound.h"

using namespace assembly;
using S = PaniPuri;

namespace {

// One flavoured water: its bowl, its pictures and where its bowl and spoon go (design points).
struct PaniFlavour {
    eng::Sprite* PaniPuri::*bowl;
    eng::Sprite* PaniPuri::*bowlFront;
    eng::Sprite* PaniPuri::*water;
    const char* spoonWater;  // the water the spoon carries
    const char* filledPuri;  // a puri filled with this water
    eng::Vec2 bowlStart;     // before the bowl slides in
    eng::Vec2 bowlRest;
    eng::Vec2 away;  // where the bowl and the spoon leave to
    eng::Vec2 spoonEntry;
    eng::Vec2 spoonRest;
    eng::Vec2 hintStart;  // the spoon hint loops from here to the puri
};

// By paniFlavour 1, 2, 3: the bowl, its front, its water, the spoon's water, a filled puri,
// where the bowl starts and rests, where bowl and spoon leave to, where the spoon comes in
// and rests, where its hint starts. The spoon's handle points right, so at the right-hand
// bowl it rests with its bowl in the bowl's left side, the handle over the bowl and short of
// the window's edge.
// clang-format off
constexpr PaniFlavour kPaniFlavours[] = {
    {&S::paniBowl1, &S::paniBowlFront1, &S::paniInBowl1, "Pani_Spoon1.png", "Puri_dish_pani1_prui.png", {1400, 238}, {960, 208}, {1400, 238}, {1400, 190}, {830, 160}, {870, 310}},
    {&S::paniBowl2, &S::paniBowlFront2, &S::paniInBowl2, "Pani_Spoon2.png", "Puri_dish_pani2_prui.png", {-600, 400}, {196, 400}, {-600, 400}, {-600, 350}, {170, 350}, {192, 390}},
    {&S::paniBowl3, &S::paniBowlFront3, &S::paniInBowl3, "Pani_Spoon3.png", "Puri_dish_pani3_prui.png", {-600, 238}, {196, 208}, {-600, 238}, {-600, 160}, {170, 160}, {192, 200}},
};
// clang-format on

// One spoon round: the puri it fills and where the spoon goes. By fillPuriIndex (and
// hintPuriIndex) 1, 2, 3: left, middle, right.
struct PaniRound {
    int puri;  // the puri's number
    eng::Vec2 spoonHint;
    eng::Vec2 pourPoint;
};

constexpr PaniRound kPaniRounds[] = {
    {1, {440, 294}, {428, 300}},
    {3, {575, 232}, {566, 252}},
    {2, {683, 333}, {669, 341}},
};

// The chosen water after each dip, by dipIndex 1, 2, 3.
constexpr float kDipScales[] = {0.9f, 0.8f, 0.7f};

// Off screen, where the reset button and the spoon wait.
constexpr eng::Vec2 kParked{2000, 2000};
constexpr eng::Vec2 kResetButtonPlace{1080, 450};
constexpr eng::Vec2 kWaterBurst{573, 214};
constexpr double kBowlWait = 0.7;
constexpr double kBowlSlide = 1.5;
constexpr double kHintLeg = 1.1;

// The spoon rounds come only after a bowl has been chosen.
const PaniFlavour& chosenFlavour(int paniFlavour) {
    const PaniFlavour* flavour = countedRow(kPaniFlavours, paniFlavour);
    assert(flavour && "the spoon rounds follow the choice of a bowl");
    return *flavour;
}

}  // namespace

void PaniPuri::Show_Pani_Bowl() {
    stepIndex = PaniStep::kFlavourPopUp;
    // A restart also pours away any water already in the puris.
    for (eng::Sprite* puri : {puri1, puri2, puri3}) puri->setImage(kMasalaPuriImage);
    // A restart may come while the plate, the bowls or the spoon are still on their way: their
    // old moves must not finish, nor call the next step a second time.
    slidePlateIn(*this, kOpenPuriPlate, 1, true);
    resetButton->setPosition(GetPositionMin(kResetButtonPlace));
    spoon->stopAllActions();
    spoon->setPosition(GetPositionMin(kParked));
    spoonPani->setVisible(false);
    spoon->setRotation(kServingSpoonTilt);
    fillPuriIndex = 1;
    dipIndex = 1;
    hintPuriIndex = 1;
    hintHand->stopAllActions();
    hintHand->setVisible(false);
    mixBowl->setPosition(kMixBowlAway);
    mixBowlFront->setPosition(kMixBowlAway);
    for (const PaniFlavour& flavour : kPaniFlavours) {
        (this->*flavour.water)->setScale(1);
        for (eng::Sprite* layer : {this->*flavour.bowl, this->*flavour.bowlFront}) {
            layer->stopAllActions();
            layer->setPosition(GetPositionMin(flavour.bowlStart));
            std::vector<eng::ActionPtr> steps;
            steps.push_back(eng::delay(kBowlWait));
            steps.push_back(eng::moveTo(kBowlSlide, GetPositionMin(flavour.bowlRest)));
            // The last layer to arrive asks for the flavour.
            if (layer == paniBowlFront3) {
                steps.push_back(eng::delay(0));
                steps.push_back(eng::call([this] { InstructionCall(); }));
            }
            layer->runAction(eng::sequence(std::move(steps)));
        }
    }
}

void PaniPuri::InstructionCallAfter() {
    stepIndex = PaniStep::kChooseFlavour;
}

bool PaniPuri::touchWaterStep() {
    switch (stepIndex) {
        case PaniStep::kChooseFlavour:
            for (int flavour = 1; flavour <= 3; ++flavour) {
                if (touched(this->*kPaniFlavours[flavour - 1].bowl)) {
                    chooseFlavour(flavour);
                    break;
                }
            }
            return true;
        case PaniStep::kDipSpoon:
            if (touched(spoon)) dipSpoon();
            return true;
        case PaniStep::kPourWater:
            if (touched(spoon)) pourWater();
            return true;
        default:
            return false;
    }
}

void PaniPuri::chooseFlavour(int flavour) {
    stepIndex = Step::kNone;
    paniFlavour = flavour;
    CallSound(kit::kPickUpSound);
    // The chosen bowl stays; the other two leave, and the last of them brings the spoon.
    const int lastToLeave = flavour == 3 ? 2 : 3;
    for (int other = 1; other <= 3; ++other) {
        if (other == flavour) continue;
        const PaniFlavour& row = kPaniFlavours[other - 1];
        const eng::Vec2 away = GetPositionMin(row.away);
        (this->*row.bowl)->runAction(eng::moveTo(1, away));
        if (other == lastToLeave)
            (this->*row.bowlFront)->runAction(eng::sequence(eng::moveTo(1, away), eng::call([this] {
                                                                Show_Spoon();
                                                            })));
        else
            (this->*row.bowlFront)->runAction(eng::moveTo(1, away));
    }
}

void PaniPuri::Show_Spoon() {
    const PaniFlavour* flavour = countedRow(kPaniFlavours, paniFlavour);
    if (!flavour) return;
    spoonPani->setImage(flavour->spoonWater);
    spoon->setPosition(GetPositionMin(flavour->spoonEntry));
    spoon->runAction(eng::sequence(eng::moveTo(1, GetPositionMin(flavour->spoonRest)),
                                   eng::call([this] { Spoon_Hand(); })));
}

void PaniPuri::Spoon_Hand() {
    if (fillPuriIndex == kAllThreeDone) {
        resetButton->setPosition(GetPositionMin(kParked));
        hintHand->setVisible(false);
        hintHand->stopAllActions();
        stepIndex = Step::kNone;
        scheduleOnce(
            "Hide_Water_Bowl", [this](float dt) { Hide_Water_Bowl(dt); }, 1);
        return;
    }
    stepIndex = PaniStep::kDipSpoon;
    const PaniFlavour* flavour = countedRow(kPaniFlavours, paniFlavour);
    const PaniRound* round = countedRow(kPaniRounds, hintPuriIndex);
    if (!flavour || !round) return;
    hintHand->setVisible(true);
    loopHint(flavour->hintStart, round->spoonHint, kHintLeg, kHintLeg);
    hintPuriIndex = advanceCount(hintPuriIndex);
}

void PaniPuri::dipSpoon() {
    const PaniFlavour* flavour = countedRow(kPaniFlavours, paniFlavour);
    const float* scale = countedRow(kDipScales, dipIndex);
    const bool sinks = flavour && scale;
    dipServingSpoon(*this, spoonPani, sinks ? this->*flavour->water : nullptr, sinks ? *scale : 1,
                    PaniStep::kPourWater);
    if (sinks) dipIndex = advanceCount(dipIndex);
}

void PaniPuri::pourWater() {
    const PaniRound* round = countedRow(kPaniRounds, fillPuriIndex);
    if (!round) {
        // Nothing left to pour: the sound answers the tap, and touch stays on.
        CallSound(kit::kPickUpSound);
        return;
    }
    pourServingSpoon(*this, round->pourPoint, [this] { Reset_Spoon(); });
}

void PaniPuri::Reset_Spoon() {
    spoonPani->setVisible(false);
    const PaniFlavour& flavour = chosenFlavour(paniFlavour);
    if (const PaniRound* round = countedRow(kPaniRounds, fillPuriIndex))
        puriNumber(round->puri)->setImage(flavour.filledPuri);
    fillPuriIndex = advanceCount(fillPuriIndex);
    spoon->runAction(eng::sequence(eng::moveTo(1, GetPositionMin(flavour.spoonRest)),
                                   eng::call([this] { TouchEnable(true); }),
                                   eng::call([this] { Spoon_Hand(); })));
}

void PaniPuri::Hide_Water_Bowl(float) {
    const PaniFlavour& flavour = chosenFlavour(paniFlavour);
    const eng::Vec2 away = GetPositionMin(flavour.away);
    (this->*flavour.bowl)->runAction(eng::moveTo(1, away));
    (this->*flavour.bowlFront)->runAction(eng::moveTo(1, away));
    std::vector<eng::ActionPtr> steps;
    steps.push_back(eng::moveTo(1, away));
    for (eng::ActionPtr& step :
         celebrate(kWaterBurst, static_cast<void (AssemblyScene::*)()>(&PaniPuri::Show_Onino)))
        steps.push_back(std::move(step));
    spoon->runAction(eng::sequence(std::move(steps)));
}

void PaniPuri::Show_Onino() {
    dipIndex = 1;
    bringToppingBowl(onionBowl, onionBowlFront, onionInBowl, kBowlWait, kToppingBowlRest,
                     [this] { Puri_Hand_1(); });
}
