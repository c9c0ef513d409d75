/*
 * Places design coordinates in the real window and passes touches on to the scene. The window size
 * is copied before the build step, initKit derives the scale factors from it, and the placement
 * helpers read those factors. A touch that begins is stored in touchPoint, in layer coordinates,
 * before TouchOnSprite tests it.
 */
#include "kit/scene_layer.h"

#include "engine/engine.h"

namespace kit {

namespace {
// The window the layout was drawn for.
constexpr float kDesignWidth = 1136.0f;
constexpr float kDesignHeight = 640.0f;
constexpr float kDesignCentreX = kDesignWidth / 2;
}  // namespace

void SceneLayer::copyWindowSize() {
    winSize = eng::stage().windowSize();
    setContentSize(winSize);
}

bool SceneLayer::initKit() {
    auto listener = std::make_shared<eng::TouchListener>(eng::trace());
    listener->onBegan = [this](const std::vector<eng::Touch>& t) { onTouchBegan(t); };
    listener->onMoved = [this](const std::vector<eng::Touch>& t) { onTouchMoved(t); };
    listener->onEnded = [this](const std::vector<eng::Touch>& t) { onTouchEnded(t); };
    listener->onCancelled = [this](const std::vector<eng::Touch>& t) { onTouchCancelled(t); };
    // The plain pointer is taken before the move, which leaves `listener` empty. TouchEnable goes
    // through it without a null check, so initKit must have run first.
    touchListener = listener.get();
    setTouchListener(std::move(listener));

    // A window of 1136 by 768 gives scaleX 1, scaleY 1.2 and minScale 1. With winSize still zero,
    // all three would be 0.
    scaleX = winSize.width / kDesignWidth;
    scaleY = winSize.height / kDesignHeight;
    minScale = scaleX < scaleY ? scaleX : scaleY;
    return true;
}

void SceneLayer::TouchEnable(bool on) {
    touchListener->setEnabled(on);
}

eng::Vec2 SceneLayer::GetPositionMin(eng::Vec2 design) const {
    return {design.x * scaleX, design.y * scaleY};
}

eng::Vec2 SceneLayer::GetPositionMinCompress(eng::Vec2 design) const {
    // On windows wider than the design the uniformly scaled screen is centred horizontally.
    const float offset = scaleX > minScale ? (scaleX - minScale) * kDesignCentreX : 0.0f;
    // On a 1420 by 640 window scaleX is 1.25 and minScale 1, so offset is 0.25 * 568 = 142 and
    // design x 568 lands at 710, the window's middle.
    return {design.x * minScale + offset, design.y * minScale};
}

eng::Vec2 SceneLayer::GetPositionBeside(eng::Vec2 piece, eng::Vec2 design) const {
    return GetPositionMin(piece) + (design - piece) * minScale;
}

// The list must not be empty, since front() is undefined then; onTouchBegan checks before calling.
eng::Vec2 SceneLayer::layerPoint(const std::vector<eng::Touch>& touches) const {
    return toNodeSpace(touches.front().location);
}

void SceneLayer::onTouchBegan(const std::vector<eng::Touch>& touches) {
    if (touches.empty()) return;
    touchPoint = layerPoint(touches);
    TouchOnSprite();
}

// A drag, a lifted finger or a cancelled touch means nothing to a scene unless it says
// otherwise.
void SceneLayer::onTouchMoved(const std::vector<eng::Touch>&) {}

void SceneLayer::onTouchEnded(const std::vector<eng::Touch>&) {}

void SceneLayer::onTouchCancelled(const std::vector<eng::Touch>&) {}

}  // namespace kit
