/*
 * Builds layers held by their bottom-left corner instead of a node's default centre anchor, and
 * named scenes.
 */
#include "engine/layer.h"

#include <utility>

namespace eng {

Layer::Layer(Size size) {
    setAnchor({0.0f, 0.0f});
    setPosition(0.0f, 0.0f);
    setContentSize(size);
}

std::shared_ptr<Scene> Scene::create(std::string name, Size size) {
    auto scene = std::make_shared<Scene>(size);
    scene->setName(std::move(name));
    return scene;
}

}  // namespace eng
