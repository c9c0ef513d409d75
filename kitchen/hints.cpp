/*
 * Turns a HintRow into an endless motion of the one shared hint hand, either pulsing on the spot
 * or travelling between two places, and hands it to offerHint.
 */
#include "engine/actions.h"
#include "kitchen/hint_hands.h"
#include "kitchen/play_area.h"

using namespace kitchen;

void PlayArea::runHint(const HintRow& row) {
    offerHint([this, row] {
        const eng::Vec2 start = GetPositionMin(row.start);
        hintHand->stopAllActions();
        hintHand->setPosition(start);
        // A pulse stopped half-way would leave the hand swollen for the next hint.
        hintHand->setScale(minScale);
        if (row.pulse) {
            hintHand->setVisible(true);
            hintHand->runAction(eng::repeatForever(
                eng::sequence(eng::scaleTo(0.5, 1.1f * minScale), eng::scaleTo(0.5, minScale))));
            return;
        }
        // Each round takes twice the row's seconds: kLadleHint, with 1.1, returns to its start
        // after 2.2.
        hintHand->runAction(eng::repeatForever(
            eng::sequence(eng::show(), eng::moveTo(row.seconds, GetPositionMin(row.end)),
                          eng::moveTo(row.seconds, start))));
    });
}
