#include <algorithm>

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
    carried_.clear();
}

bool KitchenScene::follow(eng::Node* dragged, eng::Vec2 point, const eng::Node* target) {
    carry(dragged, point);
    dragProbe->setPosition(point);
    return dragProbe->boundingBox().intersects(target->boundingBox());
}

bool KitchenScene::followByOwnBox(eng::Node* dragged, eng::Vec2 point, const eng::Node* target) {
    carry(dragged, point);
    return dragged->boundingBox().intersects(target->boundingBox());
}

void KitchenScene::carry(eng::Node* piece, eng::Vec2 point) {
    const bool known = std::any_of(carried_.begin(), carried_.end(),
                                   [piece](const Carried& c) { return c.piece == piece; });
    if (!known) carried_.push_back({piece, piece->position()});
    piece->setPosition(point);
}

void KitchenScene::onTouchEnded(const std::vector<eng::Touch>& touches) {
    if (!touches.empty()) returnFromMenuBar();
}

void KitchenScene::returnFromMenuBar() {
    if (dragMode == FrameStep::kNone) return;
    const bool over = std::any_of(carried_.begin(), carried_.end(),
                                  [this](const Carried& c) { return overMenuBar(*c.piece); });
    if (!over) return;
    for (const Carried& c : carried_) c.piece->setPosition(c.from);
}

bool KitchenScene::overMenuBar(const eng::Node& piece) const {
    const eng::Node* parent = piece.parent();
    const eng::Vec2 at = parent && parent != this
                             ? toNodeSpace(parent->nodeToWorld().apply(piece.position()))
                             : piece.position();
    for (const eng::Sprite* button :
         {settingButton, likeButton, shareButton, backButton, musicButton}) {
        if (button->boundingBox().contains(at)) return true;
    }
    return false;
}

void KitchenScene::parkProbe(eng::Vec2 at) {
    dragProbe->setPosition(at);
}

}  // namespace kit
