/*
 * Sizes a new layer to the stage's window and creates named scenes. Without an engine the size
 * stays zero.
 */
#include "engine/layer.h"

#include "engine/engine.h"

namespace eng {

Layer::Layer() {
    setAnchor({0.0f, 0.0f});
    setPosition(0.0f, 0.0f);
    if (Engine::exists()) setContentSize(stage().windowSize());
}

std::shared_ptr<Scene> Scene::create(std::string name) {
    auto scene = std::make_shared<Scene>();
    scene->setName(std::move(name));
    return scene;
}

}  // namespace eng
