/*
 * Routes touches by step: a touch-began tries the menu, the line-up's button, then dough, rolling
 * and frying; a touch-moved tries the three drags. Each chain stops at the first handler returning
 * true, which touchRolling does for its own steps even when the finger hit nothing.
 */
#include "engine/actions.h"
#include "kit/pick_up_sound.h"
#include "kitchen/narrow_window_width.h"
#include "kitchen/play_area.h"

void PlayArea::TouchOnSprite() {
    if (TouchOnMenu()) return;
    // The line-up's button counts only while it shows; otherwise the touch goes to the step.
    if (nextButtonStill->visible() && touched(nextButtonStill)) {
        CallSound("next.mp3");
        // In any other step a hit on the visible button still plays the sound and goes no further.
        if (stepIndex == kitchen::Step::kLineUp) CallAllItem();
        return;
    }
    (void)(touchDough() || touchRolling() || touchFrying());
}

void PlayArea::onTouchMoved(const std::vector<eng::Touch>& touches) {
    if (touches.empty()) return;
    const eng::Vec2 point = layerPoint(touches);
    (void)(dragDough(point) || dragRolling(point) || dragFrying(point));
}

void PlayArea::tapNextButton() {
    nextButton->setVisible(false);
    CallSound(kit::kPickUpSound);
    nextButton->runAction(
        eng::sequence(eng::scaleTo(0.2, 0.9f * minScale), eng::scaleTo(0.2, minScale)));
}

void PlayArea::showPulsingNext(int step) {
    stepIndex = step;
    nextButton->setVisible(true);
    nextButton->runAction(eng::repeatForever(
        eng::sequence(eng::scaleTo(0.5, 0.9f * minScale), eng::scaleTo(0.5, minScale))));
}

bool PlayArea::specialWidth() const {
    return kitchen::isSpecialWidth(winSize.width);
}
