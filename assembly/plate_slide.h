#pragma once

#include <cstddef>

#include "engine/actions.h"
#include "engine/geometry.h"
#include "engine/sprite.h"

namespace assembly {

// A sprite of the plate as it slides from where the masala was served to the front of the
// table once the mixing bowl has left: `from` is raw, `to` design.
template <class Scene>
struct PlateSlide {
    eng::Sprite* Scene::*sprite;
    eng::Vec2 from;
    eng::Vec2 to;
};

// Sets every sprite of `rows` at its start and slides it in over `seconds`. `afresh` first
// stops whatever the sprites were still doing, for a course that may be restarted.
template <class Scene, std::size_t N>
void slidePlateIn(Scene& scene, const PlateSlide<Scene> (&rows)[N], double seconds,
                  bool afresh = false) {
    for (const PlateSlide<Scene>& row : rows) {
        eng::Sprite* sprite = scene.*row.sprite;
        if (afresh) sprite->stopAllActions();
        sprite->setPosition(row.from);
        sprite->runAction(eng::moveTo(seconds, scene.GetPositionMin(row.to)));
    }
}

}  // namespace assembly
