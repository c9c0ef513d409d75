#include "kit/kitchen_scene.h"
#include "kit/pick_up_sound.h"

namespace kit {

bool KitchenScene::touched(const eng::Node* node) const {
    return node->boundingBox().contains(touchPoint);
}

void KitchenScene::pickUp(int mode) {
    hintHand->stopAllActions();
    hintHand->setVisible(false);
    CallSound(kPickUpSound);
    dragMode = mode;
}

bool KitchenScene::follow(eng::Node* dragged, eng::Vec2 point, const eng::Node* target,
                          eng::Vec2 held) {
    dragged->setPosition(point + held);
    dragProbe->setPosition(point);
    return dragProbe->boundingBox().intersects(target->boundingBox());
}

bool KitchenScene::followByOwnBox(eng::Node* dragged, eng::Vec2 point, const eng::Node* target) {
    dragged->setPosition(point);
    return dragged->boundingBox().intersects(target->boundingBox());
}

void KitchenScene::parkProbe(eng::Vec2 at) {
    dragProbe->setPosition(at);
}

}  // namespace kit
