/*
 * Handles the end of play, when the puris are eaten and can be served again. touchEatStep sends a
 * tap to the bite or the tap routine according to stepIndex. In the tap routine, eaten flags
 * collect until a delayed check finds all three set and brings the button, whose tap restores the
 * plate.
 */
#include "assembly/eating.h"

#include "assembly/assembly_scene.h"
#include "assembly/plate_table.h"
#include "engine/actions.h"

using assembly::Step;

namespace {

constexpr const char* kServeAgainKey = "Eat_Puri_Again";
constexpr double kShrink = 0.5;
constexpr double kServeAgainWait = 1.0;
// The eat-again button waits above the top edge and comes down to the middle.
constexpr eng::Vec2 kButtonParked{568, 750};
constexpr eng::Vec2 kButtonShown{568, 320};

// The flag of each puri, by puri number.
constexpr int AssemblyScene::*kEatenFlags[3] = {
    &AssemblyScene::eatenPuri1, &AssemblyScene::eatenPuri2, &AssemblyScene::eatenPuri3};

}  // namespace

std::vector<assembly::PlatePiece> SevPuri::plateOf(int puri) const {
    return assembly::piecesOf(*this, assembly::kSevPuriPlate, puri);
}

std::vector<assembly::PlatePiece> PaniPuri::plateOf(int puri) const {
    return assembly::piecesOf(*this, assembly::kPaniPuriPlate, puri);
}

std::vector<assembly::PlatePiece> DahiPuri::plateOf(int puri) const {
    return assembly::piecesOf(*this, assembly::kDahiPuriPlate, puri);
}

void AssemblyScene::Eat_Puri() {
    stepIndex = Step::kEatByTap;
}

// With flags 1, 1, 0 nothing happens, and the next tap schedules another check.
void AssemblyScene::Eat_Puri_Again(float) {
    for (int AssemblyScene::*flag : kEatenFlags) {
        if (this->*flag != 1) return;
    }
    bringEatAgainButton();
    stepIndex = Step::kEatAgain;
}

// True means the step belongs to eating, even if the tap hit nothing; false leaves the tap to
// other handlers.
bool AssemblyScene::touchEatStep() {
    switch (stepIndex) {
        case Step::kBite:
            if (eatsByBite()) eatByBite();
            return true;
        case Step::kAllBitten:
            if (eatsByBite()) biteAgain();
            return true;
        case Step::kEatByTap:
            eatByTap();
            return true;
        case Step::kEatAgain:
            if (touched(eatAgainButton)) serveAgain();
            return true;
        default:
            return false;
    }
}

void AssemblyScene::eatByTap() {
    for (int puri = 1; puri <= 3; ++puri) {
        if (!touched(puriNumber(puri))) continue;
        CallSound(assembly::kEatSound);
        for (const assembly::PlatePiece& piece : plateOf(puri))
            piece.sprite->runAction(eng::scaleTo(kShrink, 0.0f));
        // Set at the tap, not when the shrink ends: with taps at 0, 0.4 and 0.8 seconds, the check
        // at 1.0 already counts the third puri, which shrinks until 1.3.
        this->*kEatenFlags[puri - 1] = 1;
        break;
    }
    // Hit or miss, one check a second later; a pending check stays the only one.
    scheduleOnce(
        kServeAgainKey, [this](float elapsed) { Eat_Puri_Again(elapsed); }, kServeAgainWait);
}

void AssemblyScene::serveAgain() {
    parkEatAgainButton();
    for (const assembly::PlatePiece& piece : plateOf(0)) {
        // A shrink still running would overwrite the restored scale, so it is stopped first.
        piece.sprite->stopAllActions();
        piece.sprite->setScale(piece.servedScale * minScale);
    }
    // Without this reset, the first check of the new round would bring the button back at once.
    for (int AssemblyScene::*flag : kEatenFlags) this->*flag = 0;
    stepIndex = Step::kEatByTap;
}

void AssemblyScene::parkEatAgainButton() {
    // Stopping comes first, or an unfinished slide would pull the button back down after it is
    // parked.
    eatAgainButton->stopAllActions();
    eatAgainButton->setPosition(GetPositionMin(kButtonParked));
    eatAgainButton->setVisible(false);
}

// Both ways of eating end here. The button is shown before it moves because parking hides it, and
// touch is enabled once the one-second slide is over.
void AssemblyScene::bringEatAgainButton() {
    eatAgainButton->runAction(eng::sequence(eng::show(),
                                            eng::moveTo(1, GetPositionMin(kButtonShown)),
                                            eng::call([this] { TouchEnable(true); })));
}
