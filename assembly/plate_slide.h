#pragma once

#include <cstddef>
#include <type_traits>

#include "assembly/assembly_scene.h"
#include "assembly/dish_values.h"
#include "engine/actions.h"
#include "engine/geometry.h"
#include "engine/sprite.h"

namespace assembly {

// A sprite of the plate as it slides from where the masala was served to the front of the
// table once the mixing bowl has left (design points).
template <class Scene>
struct PlateSlide {
    eng::Sprite* Scene::*sprite;
    eng::Vec2 from;
    eng::Vec2 to;
};

// Sets every sprite of `rows` at its start and slides it in over `seconds`. `afresh` first
// stops whatever the sprites were still doing, for a course that may be restarted.
template <class Scene, std::size_t N>
void slidePlateIn(std::type_identity_t<Scene>& scene, const PlateSlide<Scene> (&rows)[N],
                  double seconds, bool afresh = false) {
    for (const PlateSlide<Scene>& row : rows) {
        eng::Sprite* sprite = scene.*row.sprite;
        if (afresh) sprite->stopAllActions();
        sprite->setPosition(scene.GetPositionMin(row.from));
        sprite->runAction(eng::moveTo(seconds, scene.GetPositionMin(row.to)));
    }
}

// The plate of the two dishes whose puris are open for their filling, Pani Puri and Dahi Puri.
// clang-format off
inline constexpr PlateSlide<AssemblyScene> kOpenPuriPlate[] = {
    {&AssemblyScene::puriDish, {850, 250}, {580, 250}},
    {&AssemblyScene::puri1,    {720, 290}, kOpenPuriServed[0]},
    {&AssemblyScene::puri2,    {950, 320}, kOpenPuriServed[1]},
    {&AssemblyScene::puri3,    {845, 230}, kOpenPuriServed[2]},
};
// clang-format on

}  // namespace assembly
