/*
 * Moves the serving spoon in two halves: the dip fills it and sets the pour step, the pour carries
 * it to a point, tilts it and runs the callback. Both block touches, but only the dip unblocks
 * them itself.
 */
#include "assembly/spoon_pour.h"

#include <utility>

#include "engine/actions.h"
#include "kit/pick_up_sound.h"

namespace assembly {

void dipServingSpoon(AssemblyScene& scene, eng::Sprite* load, eng::Sprite* contents,
                     float contentsScale, int pourStep) {
    scene.hintHand->stopAllActions();
    scene.hintHand->setVisible(false);
    scene.CallSound(kit::kPickUpSound);
    scene.spoon->runAction(eng::rotateTo(0.5, 0));
    load->setVisible(true);
    if (contents) contents->runAction(eng::scaleTo(0.5, contentsScale));
    scene.TouchEnable(false);
    // One second outlasts the half-second turn and shrink above, so no tap interrupts them.
    load->runAction(eng::sequence(eng::delay(1), eng::call([&scene] { scene.TouchEnable(true); })));
    scene.stepIndex = pourStep;
}

void pourServingSpoon(AssemblyScene& scene, eng::Vec2 pourPoint, std::function<void()> then) {
    scene.CallSound(kit::kPickUpSound);
    scene.TouchEnable(false);
    scene.spoon->runAction(
        eng::sequence(eng::delay(0), eng::moveTo(1, scene.GetPositionMin(pourPoint)),
                      eng::rotateTo(0.3, kServingSpoonTilt), eng::call(std::move(then))));
}

}  // namespace assembly
