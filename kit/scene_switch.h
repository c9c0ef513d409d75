#pragma once

#include <memory>
#include <utility>

#include "engine/engine.h"
#include "kit/scene_layer.h"

namespace kit {

// Replaces the running scene (or starts the first) with a freshly built scene of type T. The
// outgoing scene's pictures that T does not show go first; those it shows too stay decoded
// and on the GPU. A scene that cannot be built leaves the running one in place rather than a
// blank screen; returns whether the switch was made.
template <class T>
bool switchScene() {
    const ScenePictures pictures = SceneLayer::picturesOf<T>();
    keepOnlyPicturesOf(pictures);
    eng::textures().preload(pictures.files());
    std::shared_ptr<T> layer = kit::SceneLayer::create<T>();
    if (!layer) return false;
    eng::Stage& stage = eng::stage();
    auto scene = eng::Scene::create(layer->className(), stage.windowSize());
    scene->addChild(layer);
    followScenePictures(pictures, scene);
    if (stage.runningScene())
        stage.replaceScene(std::move(scene));
    else
        stage.runWithScene(std::move(scene));
    return true;
}

}  // namespace kit
