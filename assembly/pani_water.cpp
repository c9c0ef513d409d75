#include <cassert>
#include <utility>
#include <vector>

#include "assembly/dish_values.h"
#include "assembly/pani_puri.h"
#include "assembly/pani_tables.h"
#include "assembly/spoon_pour.h"
#include "assembly/turn_counter.h"
#include "engine/actions.h"
#include "kit/pick_up_sound.h"

using namespace assembly;

namespace {

// Off screen, where the reset button and the spoon wait (raw).
constexpr eng::Vec2 kParked{2000, 2000};
constexpr eng::Vec2 kResetButtonPlace{1080, 450};
constexpr eng::Vec2 kMixBowlAway{-600, 260};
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
    slidePlateIn(*this, kPaniPlateSlide, 1, true);
    resetButton->setPosition(GetPositionMin(kResetButtonPlace));
    spoon->stopAllActions();
    spoon->setPosition(kParked);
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
            layer->setPosition(flavour.bowlStart);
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
    spoon->setPosition(flavour->spoonEntry);
    spoon->runAction(eng::sequence(eng::moveTo(1, GetPositionMin(flavour->spoonRest)),
                                   eng::call([this] { Spoon_Hand(); })));
}

void PaniPuri::Spoon_Hand() {
    if (fillPuriIndex == kAllThreeDone) {
        resetButton->setPosition(kParked);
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
