#include <vector>

#include "assembly/dahi_puri.h"
#include "assembly/dish_values.h"
#include "assembly/mix_bowl_places.h"
#include "assembly/plate_slide.h"
#include "assembly/spoon_pour.h"
#include "assembly/topping_course.h"
#include "assembly/turn_counter.h"
#include "engine/actions.h"
#include "kit/pick_up_sound.h"

using namespace assembly;
using S = DahiPuri;

namespace {

// One spoonful of curd, chosen by dahiPuriIndex (1, 2, 3): the puris are served left, middle,
// right (puri1, puri3, puri2).
struct CurdRound {
    float bowlCurd;                 // the bowl's curd after this round's dip
    eng::Vec2 hintTarget;           // where the hint hand points from the spoon
    eng::Vec2 pourPoint;            // where the spoon tips the curd out
    eng::Sprite* DahiPuri::*layer;  // the curd that grows on the served puri
};

// clang-format off
constexpr CurdRound kCurdRounds[] = {
    {0.9f, {450, 315}, {440, 325}, &S::puriDahi1},
    {0.8f, {580, 252}, {560, 256}, &S::puriDahi3},
    {0.7f, {680, 345}, {679, 353}, &S::puriDahi2},
};
// clang-format on

// The curd on a puri grows to this, times minScale: as wide as the open puri (0.75) it lies on.
constexpr float kCurdLayerScale = 0.7f;

}  // namespace

void DahiPuri::Show_Pani_Bowl() {
    // The spoon answers taps while it still slides in.
    stepIndex = DahiStep::kCurdDip;
    for (eng::Sprite* puri : {puri1, puri2, puri3}) puri->setImage(kMasalaPuriImage);
    slidePlateIn(*this, kOpenPuriPlate, 1);
    mixBowl->setPosition(kMixBowlAway);
    mixBowlFront->setPosition(kMixBowlAway);
    dahiPuriIndex = 1;
    bringToppingBowl(dahiBowl, dahiBowlFront, nullptr, 0.7, kToppingBowlRest, {});
    spoon->runAction(eng::sequence(eng::delay(0.7),
                                   eng::moveTo(1.5, GetPositionMin(kServingSpoonRest)),
                                   eng::call([this] { Spoon_Hand(); })));
}

void DahiPuri::Spoon_Hand() {
    stepIndex = DahiStep::kCurdDip;
    const CurdRound* round = countedRow(kCurdRounds, dahiPuriIndex);
    if (!round) return;
    hintHand->setVisible(true);
    loopHint(kServingSpoonHintStart, round->hintTarget, 1.1, 1.1);
}

bool DahiPuri::touchCurd() {
    if (stepIndex != DahiStep::kCurdDip && stepIndex != DahiStep::kCurdPour) return false;
    if (!touched(spoon)) return true;
    if (stepIndex == DahiStep::kCurdDip)
        dipCurd();
    else
        pourCurd();
    return true;
}

void DahiPuri::dipCurd() {
    const CurdRound* round = countedRow(kCurdRounds, dahiPuriIndex);
    dipServingSpoon(*this, spoonDahi, round ? dahiInBowl : nullptr, round ? round->bowlCurd : 1,
                    DahiStep::kCurdPour);
}

// The pour step stays open while the spoon travels; touch is off until it is back.
void DahiPuri::pourCurd() {
    const CurdRound* round = countedRow(kCurdRounds, dahiPuriIndex);
    if (!round) {
        // Nothing left to pour: the sound answers the tap, and touch stays on.
        CallSound(kit::kPickUpSound);
        return;
    }
    dahiPuriIndex = advanceCount(dahiPuriIndex);
    pourServingSpoon(*this, round->pourPoint, [this] { Reset_Spoon(); });
    (this->*round->layer)
        ->runAction(eng::sequence(eng::delay(1), eng::scaleTo(0.5, kCurdLayerScale * minScale)));
}

void DahiPuri::Reset_Spoon() {
    const bool allServed = dahiPuriIndex == kAllThreeDone;
    if (allServed) stepIndex = Step::kNone;
    spoonDahi->setVisible(false);
    std::vector<eng::ActionPtr> back;
    back.push_back(eng::moveTo(1, GetPositionMin(kServingSpoonRest)));
    back.push_back(eng::call([this] { TouchEnable(true); }));
    if (!allServed) {
        back.push_back(eng::call([this] { Spoon_Hand(); }));
    } else {
        back.push_back(eng::delay(0.5));
        back.push_back(eng::call([this] { Hide_Dahi_Bowl(); }));
        for (eng::ActionPtr& step :
             celebrate(kServingSpoonBurst,
                       static_cast<void (AssemblyScene::*)()>(&DahiPuri::Sev_Tool_True)))
            back.push_back(std::move(step));
    }
    spoon->runAction(eng::sequence(std::move(back)));
}

void DahiPuri::Hide_Dahi_Bowl() {
    spoon->runAction(eng::moveTo(1, GetPositionMin(kServingSpoonAway)));
    sendToppingBowlAway(dahiBowl, dahiBowlFront, kToppingBowlAway, 1);
}

void DahiPuri::Sev_Tool_True() {
    // The sev bowl has no front layer and comes in full.
    bringToppingBowl(sevBowl, nullptr, nullptr, 1, kSevBowlRest, [this] { Sev_Hand_1(); });
}
