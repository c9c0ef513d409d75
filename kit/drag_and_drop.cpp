/*
 * Moves pieces with the finger and puts them back when a carry ends over the menu bar. Each move
 * passes through carry, which notes where a piece stood before its first move; returnFromMenuBar
 * uses those notes, whichever way the carry ended. An empty carried_ means that nothing has moved
 * since the last pick-up or return.
 */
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

bool KitchenScene::follow(eng::Node* dragged, eng::Vec2 point, const eng::Node* target,
                          eng::Vec2 held) {
    finger_ = point;
    // Only the piece is shifted by held; the probe stays on the finger, so the drop test follows
    // the finger and not the picture.
    carry(dragged, point + held);
    dragProbe->setPosition(point);
    return dragProbe->boundingBox().intersects(target->boundingBox());
}

bool KitchenScene::followByOwnBox(eng::Node* dragged, eng::Vec2 point, const eng::Node* target) {
    finger_ = point;
    carry(dragged, point);
    return dragged->boundingBox().intersects(target->boundingBox());
}

void KitchenScene::carry(eng::Node* piece, eng::Vec2 point) {
    // A piece gone home is taken again by the next move of a touch, wherever it began: that is
    // a pick-up as far as the hint hand is concerned.
    if (carried_.empty()) {
        hintHand->stopAllActions();
        hintHand->setVisible(false);
    }
    const bool known = std::any_of(carried_.begin(), carried_.end(),
                                   [piece](const Carried& c) { return c.piece == piece; });
    // Only the first move records a position; recording later ones would send the piece back to a
    // point along the drag.
    if (!known) carried_.push_back({piece, piece->position()});
    piece->setPosition(point);
}

void KitchenScene::onTouchEnded(const std::vector<eng::Touch>& touches) {
    if (!touches.empty()) returnFromMenuBar(layerPoint(touches));
}

void KitchenScene::onTouchCancelled(const std::vector<eng::Touch>& touches) {
    if (!touches.empty()) returnFromMenuBar(layerPoint(touches));
}

// The finger may still be down when the game comes back; a later move takes the piece again.
void KitchenScene::onEnterBackground() {
    // No touch point comes with this event, so the last one the carry saw stands in.
    returnFromMenuBar(finger_);
}

void KitchenScene::returnFromMenuBar(eng::Vec2 released) {
    if (dragMode == FrameStep::kNone || carried_.empty()) return;
    const bool over = overMenuBar(released) ||
                      std::any_of(carried_.begin(), carried_.end(), [this](const Carried& c) {
                          return overMenuBar(anchorInLayer(*c.piece));
                      });
    if (!over) return;
    for (const Carried& c : carried_) c.piece->setPosition(c.from);
    // Emptied so that the next move notes the starting place afresh and hides the hint hand again.
    carried_.clear();
    // A hint kept from an earlier step is not replayed once stepIndex has moved on.
    if (hint_ && hintStep_ == stepIndex) hint_();
}

// The buttons' boxes are in the layer's coordinates, while a piece's position is in its parent's.
// A piece inside another node is therefore converted by way of the world; one directly on the
// layer, or without a parent, needs no conversion.
eng::Vec2 KitchenScene::anchorInLayer(const eng::Node& piece) const {
    const eng::Node* parent = piece.parent();
    return parent && parent != this ? toNodeSpace(parent->nodeToWorld().apply(piece.position()))
                                    : piece.position();
}

bool KitchenScene::overMenuBar(eng::Vec2 at) const {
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
