/*
 * Routes touches through the filling course. A touch-began is matched against stepIndex and may
 * pick something up; a touch-moved is matched against dragMode and carries it until it reaches its
 * target, which starts the pouring, mixing or masala drop. Both try the shared steps first and
 * then the dish's own.
 */
#include <cassert>

#include "assembly/assembly_scene.h"
#include "assembly/dish_values.h"
#include "assembly/masala_table.h"
#include "assembly/pour_table.h"
#include "engine/actions.h"
#include "kit/pick_up_sound.h"

using namespace assembly;

// The menu goes first and ends the touch if it takes it. Eating is tried only when no filling or
// dish step owns the current step number.
void AssemblyScene::TouchOnSprite() {
    if (TouchOnMenu()) return;
    (void)(touchStepBranch() || touchEatStep());
}

void AssemblyScene::onTouchMoved(const std::vector<eng::Touch>& touches) {
    if (touches.empty()) return;
    const eng::Vec2 point = layerPoint(touches);
    (void)(dragFillingStep(point) || dragDishStep(point));
}

bool AssemblyScene::touchStepBranch() {
    return touchFillingStep() || touchDishStep();
}

// A miss also returns true: the step number decides who owns the touch, so later branches never
// see it.
bool AssemblyScene::touchFillingStep() {
    if (const PourRow* row = pourForStep(stepIndex)) {
        if (touched(this->*row->bowl)) pickUp(row->step);
        return true;
    }
    if (const SpoonfulRow* row = spoonfulForStep(stepIndex)) {
        if (touched(pourSpoon)) {
            pickUp(row->step);
            pourSpoonLoad->setVisible(true);
        }
        return true;
    }
    if (const MasalaRow* row = masalaForStep(stepIndex)) {
        if (touched(mixBowl)) {
            pickUp(row->step);
            masalaPortion->setVisible(true);
            // scaleTo sets an absolute size, so picking the same portion up again does not shrink
            // the mixture further.
            mixFrame->runAction(eng::scaleTo(0.3, row->frameScale));
        }
        return true;
    }
    switch (stepIndex) {
        case Step::kSalt:
            if (touched(saltShaker)) pickUp(Step::kSalt);
            return true;
        case Step::kMix:
            if (touched(mixTool)) {
                pickUp(Step::kMix);
                mixTool->setRotation(-60);
            }
            return true;
        case Step::kToPlate:
            if (touched(nextButton)) tapNextButton();
            return true;
        default:
            return false;
    }
}

bool AssemblyScene::dragFillingStep(eng::Vec2 point) {
    if (const PourRow* row = pourForStep(dragMode)) {
        eng::Sprite* bowl = this->*row->bowl;
        // The front is a separate sprite and must be carried along; the contents are a child of
        // the bowl and move with it.
        carry(this->*row->bowlFront, point);
        if (follow(bowl, point, dropZone)) pourBowl(*row);
        return true;
    }
    if (const SpoonfulRow* row = spoonfulForStep(dragMode)) {
        if (followByOwnBox(pourSpoon, point, dropZone)) pourSpoonful(*row);
        return true;
    }
    if (const MasalaRow* row = masalaForStep(dragMode)) {
        if (follow(masalaPortion, point, puriNumber(row->puri))) dropMasala(*row);
        return true;
    }
    switch (dragMode) {
        case Step::kSalt:
            if (follow(saltShaker, point, dropZone)) pourSalt();
            return true;
        case Step::kMix:
            if (followByOwnBox(mixTool, point, dropZone)) startMixing();
            return true;
        default:
            return false;
    }
}

// The number is the sprite's, not the serving order: puri3 is the middle one and is served second.
// With asserts disabled, a wrong number yields null.
eng::Sprite* AssemblyScene::puriNumber(int puri) const {
    switch (puri) {
        case 1:
            return puri1;
        case 2:
            return puri2;
        case 3:
            return puri3;
        default:
            assert(!"a puri is numbered 1 to 3");
            return nullptr;
    }
}

void AssemblyScene::tapNextButton() {
    CallSound(kit::kPickUpSound);
    nextButton->stopAllActions();
    nextButton->setVisible(false);
    // Leaving kToPlate at once keeps a second tap from starting these moves again.
    stepIndex = Step::kNone;
    for (eng::Sprite* bowl : {mixBowlFront, mixBowl})
        bowl->runAction(eng::moveTo(0.5, GetPositionMin({300, 260})));
    puriDish->runAction(eng::moveTo(1, GetPositionMin({850, 250})));
    puri1->runAction(eng::moveTo(1, GetPositionMin({720, 290})));
    puri2->runAction(eng::moveTo(1, GetPositionMin({950, 320})));
    // The masala course opens after 1 + 0.5 = 1.5 seconds, when the dish and all three puris have
    // finished their one-second moves.
    puri3->runAction(eng::sequence(eng::moveTo(1, GetPositionMin(dish().middlePuriArrival)),
                                   eng::delay(0.5), eng::call([this] { Masala_Hand(); })));
}
