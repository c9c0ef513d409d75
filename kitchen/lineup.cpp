/*
 * Brings the containers in for the opening line-up, sends them off again and then slides in the
 * bowl. CallAllItem is called twice: stepIndex tells the entrance from the exit, which ends in
 * InstructionCall. InstructionCallAfter then moves the bowl and starts the flour step.
 */
#include "engine/actions.h"
#include "kitchen/dough_bowl.h"
#include "kitchen/play_area.h"

using kitchen::Step;

namespace {

// The containers of the line-up and the height at which each one stands on the table.
struct LineUpRow {
    eng::Sprite* PlayArea::*container;
    float y;
};
// These heights repeat the ones in CallAllItem's entrance; if they differed, a container would
// leave on a slant.
constexpr LineUpRow kLineUp[] = {{&PlayArea::flourBag, 276},
                                 {&PlayArea::saltShaker, 210},
                                 {&PlayArea::deskCup, 224},
                                 {&PlayArea::sujiBag, 230}};

}  // namespace

void PlayArea::CallAllItem() {
    // In a step other than the two handled below, this is the call's whole effect.
    TouchEnable(true);
    if (stepIndex == Step::kNone) {
        stepIndex = Step::kLineUp;
        TouchEnable(false);
        flourBag->runAction(eng::easeBackInOut(eng::moveTo(2, GetPositionMin({180, 276}))));
        saltShaker->runAction(eng::sequence(
            eng::delay(1.2), eng::easeBackOut(eng::moveTo(1.5, GetPositionMin({456, 210})))));
        deskCup->runAction(eng::sequence(
            eng::delay(1.4), eng::easeBackOut(eng::moveTo(1.5, GetPositionMin({670, 224})))));
        sujiBag->runAction(eng::sequence(
            eng::delay(1.6), eng::easeBackOut(eng::moveTo(1.5, GetPositionMin({905, 230})))));
        auto pulse = [this] {
            return eng::sequence(eng::scaleTo(0.15, 0.85f * minScale),
                                 eng::scaleTo(0.15, minScale));
        };
        // The last container lands at 1.6 + 1.5 = 3.1 seconds, before the button shows at 3.5. Two
        // pulses of 0.3 seconds follow, so touch returns at about 4.1.
        nextButtonStill->runAction(eng::sequence(
            eng::delay(3.5), eng::show(),
            eng::call([this] { CallPartical(nextButtonStill->position(), "explosion_0.plist"); }),
            eng::call([this] { CallSound("all star .mp3"); }), pulse(), pulse(),
            eng::call([this] { TouchEnable(true); })));
    } else if (stepIndex == Step::kLineUp) {
        stepIndex = Step::kTaskPopUp;
        TouchEnable(false);
        for (const LineUpRow& row : kLineUp)
            (this->*row.container)->runAction(eng::moveTo(1.5, GetPositionMin({-250, row.y})));
        nextButtonStill->runAction(eng::sequence(eng::delay(1.6), eng::hide(),
                                                 eng::call([this] { InstructionCall(); }),
                                                 eng::call([this] { TouchEnable(true); })));
    }
}

void PlayArea::InstructionCallAfter() {
    // Flour_Tool_True moves the step on, so a call after that does nothing.
    if (stepIndex != Step::kTaskPopUp) return;
    TouchEnable(false);
    const eng::Vec2 place = GetPositionMin(kitchen::kDoughBowlPlace);
    mixBowl->runAction(
        eng::sequence(eng::moveTo(1, place), eng::call([this] { Flour_Tool_True(); })));
    mixBowlFront->runAction(
        eng::sequence(eng::moveTo(1, place), eng::call([this] { TouchEnable(true); })));
}
