#include "assembly/chutney_course.h"

#include <utility>
#include <vector>

#include "assembly/spoon_pour.h"
#include "assembly/topping_course.h"
#include "engine/actions.h"
#include "kit/pick_up_sound.h"

using namespace assembly;
using S = SevPuri;

namespace {

// Tamarind, garlic, green, in the order of play: the bowl, its front, its contents, the chutney
// on the spoon, the turn counter, the dip and delivery steps, the chutney on each puri in the
// order served, and the chutney that follows.
// clang-format off
constexpr ChutneyRow kChutneys[3] = {
    {&S::imliBowl,   &S::imliBowlFront,   &S::imliInBowl,   &S::spoonImli,   &S::imliSpoonState,   SevStep::kTamarindDip, SevStep::kTamarindServe, {&S::puriImli1,   &S::puriImli3,   &S::puriImli2},   &kChutneys[1]},
    {&S::garlicBowl, &S::garlicBowlFront, &S::garlicInBowl, &S::spoonGarlic, &S::garlicSpoonState, SevStep::kGarlicDip,   SevStep::kGarlicServe,   {&S::puriGarlic1, &S::puriGarlic3, &S::puriGarlic2}, &kChutneys[2]},
    {&S::greenBowl,  &S::greenBowlFront,  &S::greenInBowl,  &S::spoonGreen,  &S::greenSpoonState,  SevStep::kGreenDip,    SevStep::kGreenServe,    {&S::puriGreen1,  &S::puriGreen3,  &S::puriGreen2},  nullptr},
};
// clang-format on

enum Chutney { kTamarind, kGarlic, kGreen };

}  // namespace

void SevPuri::Imli_Chatni_True() {
    sendToppingBowlAway(tomatoBowl, tomatoBowlFront, kToppingBowlAway, 1.5);
    spoon->runAction(
        eng::sequence(eng::delay(1), eng::moveTo(1.5, GetPositionMin(kServingSpoonRest))));
    // The dip step opens at once: the spoon may be dipped while it still slides in.
    bringChutney(kChutneys[kTamarind]);
}

void SevPuri::Spoon_Hand() {
    hintChutney(kChutneys[kTamarind]);
}
void SevPuri::Spoon_Hand_2() {
    hintChutney(kChutneys[kGarlic]);
}
void SevPuri::Spoon_Hand_3() {
    hintChutney(kChutneys[kGreen]);
}
void SevPuri::Reset_Spoon() {
    returnSpoon(kChutneys[kTamarind]);
}
void SevPuri::Reset_Spoon_2() {
    returnSpoon(kChutneys[kGarlic]);
}
void SevPuri::Reset_Spoon_3() {
    returnSpoon(kChutneys[kGreen]);
}
void SevPuri::Hide_Dahi_Bowl() {
    endChutney(kChutneys[kTamarind]);
}
void SevPuri::Hide_Garlic_Bowl() {
    endChutney(kChutneys[kGarlic]);
}
void SevPuri::Hide_Green_Bowl() {
    endChutney(kChutneys[kGreen]);
}

bool SevPuri::touchChutney() {
    for (const ChutneyRow& row : kChutneys) {
        if (stepIndex != row.dipStep && stepIndex != row.deliveryStep) continue;
        if (!touched(spoon)) return true;
        if (stepIndex == row.dipStep)
            dipChutney(row);
        else
            deliverChutney(row);
        return true;
    }
    return false;
}

void SevPuri::hintChutney(const ChutneyRow& row) {
    const ChutneyTurn* turn = countedRow(kChutneyTurns, this->*row.counter);
    if (!turn) return;
    hintHand->setVisible(true);
    loopHint(kServingSpoonHintStart, turn->hintTarget, 1.1, 1.1);
}

void SevPuri::dipChutney(const ChutneyRow& row) {
    // A tap, no drag: the spoon stays by the bowl.
    pickUp(Step::kNone);
    spoon->runAction(eng::rotateTo(0.5, 0));
    eng::Sprite* load = this->*row.load;
    load->setVisible(true);
    if (const ChutneyTurn* turn = countedRow(kChutneyTurns, this->*row.counter))
        (this->*row.contents)->runAction(eng::scaleTo(0.5, turn->contentsScale));
    load->runAction(eng::sequence(eng::delay(1), eng::call([this] { TouchEnable(true); })));
    stepIndex = row.deliveryStep;
}

// The step stays open while the spoon travels, so another tap sends it on to the next puri
// at once.
void SevPuri::deliverChutney(const ChutneyRow& row) {
    CallSound(kit::kPickUpSound);
    int& counter = this->*row.counter;
    const ChutneyTurn* turn = countedRow(kChutneyTurns, counter);
    if (!turn) return;
    const int served = counter - 1;
    counter = advanceCount(counter);
    // The rows live as long as the program.
    spoon->runAction(eng::sequence(eng::delay(0), eng::moveTo(1, GetPositionMin(turn->delivery)),
                                   eng::rotateTo(0.3, kServingSpoonTilt),
                                   eng::call([this, &row] { returnSpoon(row); })));
    (this->*row.onPuri[served])
        ->runAction(
            eng::sequence(eng::delay(1), eng::scaleTo(0.3, kServedChutneyScale * minScale)));
}

void SevPuri::returnSpoon(const ChutneyRow& row) {
    // A quick second tap sends the spoon out twice and so brings it back twice; only the first
    // return counts, or the chutney would end (and the next one begin) more than once.
    if (stepIndex != row.deliveryStep) return;
    (this->*row.load)->setVisible(false);
    const eng::Vec2 rest = GetPositionMin(kServingSpoonRest);
    if (this->*row.counter != kAllThreeDone) {
        stepIndex = row.dipStep;
        spoon->runAction(eng::sequence(eng::moveTo(1, rest),
                                       eng::call([this] { TouchEnable(true); }),
                                       eng::call([this, &row] { hintChutney(row); })));
        return;
    }
    // All three puris have it: nothing more to dip or deliver until the next bowl.
    stepIndex = Step::kNone;
    std::vector<eng::ActionPtr> back;
    back.push_back(eng::moveTo(1, rest));
    back.push_back(eng::call([this] { TouchEnable(true); }));
    back.push_back(eng::delay(0.5));
    back.push_back(eng::call([this, &row] { endChutney(row); }));
    for (eng::ActionPtr& step : celebrate(kServingSpoonBurst, nullptr))
        back.push_back(std::move(step));
    spoon->runAction(eng::sequence(std::move(back)));
}

void SevPuri::endChutney(const ChutneyRow& row) {
    spoon->runAction(eng::sequence(eng::moveTo(1, GetPositionMin(kServingSpoonAway)),
                                   eng::call([this] { TouchEnable(true); })));
    sendToppingBowlAway(this->*row.bowl, this->*row.bowlFront, kToppingBowlAway, 1);
    if (!row.next) {
        // The sev bowl, which has no front layer, takes the chutneys' place.
        bringToppingBowl(sevBowl, nullptr, nullptr, 1, kSevBowlRest, [this] { Sev_Hand_1(); });
        return;
    }
    spoon->runAction(
        eng::sequence(eng::delay(1), eng::moveTo(1.5, GetPositionMin(kServingSpoonRest))));
    bringChutney(*row.next);
}

// The next chutney's bowl slides in; its dip step opens at once.
void SevPuri::bringChutney(const ChutneyRow& row) {
    bringToppingBowl(this->*row.bowl, this->*row.bowlFront, nullptr, 1, kToppingBowlRest,
                     [this, &row] { hintChutney(row); });
    this->*row.counter = 1;
    stepIndex = row.dipStep;
}
