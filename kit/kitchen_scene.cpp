/*
 * Holds the frame's small shared behaviours: the start of a build, the praise cycle, the hint hand
 * and the next button.
 */
#include "kit/kitchen_scene.h"

#include <utility>

#include "engine/actions.h"
#include "engine/engine.h"
#include "kit/praise_cycle.h"

namespace kit {

bool KitchenScene::initKitchen() {
    if (!initKit()) return false;
    // The remainder runs from 0 to kPraiseStarts - 1, so the start lies between 1 and
    // kPraiseStarts.
    praiseIndex = static_cast<int>(eng::randomSource().next() % kPraiseStarts) + 1;
    return true;
}

void KitchenScene::RandomSound() {
    const int count = static_cast<int>(kPraiseCycle.size());
    // praiseIndex counts from 1; outside the list nothing is spoken and the index stays put.
    if (praiseIndex < 1 || praiseIndex > count) return;
    const char* file = kPraiseCycle[praiseIndex - 1];
    praiseIndex = praiseIndex == count ? 1 : praiseIndex + 1;
    CallSpeech(file);
}

void KitchenScene::HandMoveCall() {
    offerHint([this] {
        const eng::Vec2 rest = GetPositionMin({930, 235});
        // The hint may run again midway through its loop, so the old motion is cleared first.
        hintHand->stopAllActions();
        hintHand->setPosition(rest);
        hintHand->runAction(eng::repeatForever(eng::sequence(
            eng::show(), eng::moveTo(1.1, GetPositionMin({580, 430})), eng::moveTo(1.1, rest))));
    });
}

void KitchenScene::offerHint(std::function<void()> run) {
    hint_ = std::move(run);
    // stepIndex must already name the new step here.
    hintStep_ = stepIndex;
    hint_();
}

void KitchenScene::Show_Next() {
    stepIndex = FrameStep::kShowNext;
    nextButton->setVisible(true);
}

}  // namespace kit
