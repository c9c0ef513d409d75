#pragma once

#include "engine/geometry.h"
#include "kit/sprite_rows.h"

namespace kit {

// Rows that every kitchen scene builds alike, for scenes whose members have these names: the
// kitchen wall and the work top behind everything, the salt shaker waiting off screen right,
// and the probe that follows a drag, parked off screen.
// clang-format off
template <class Scene>
inline constexpr SpriteRow<Scene> kKitchenBackdrop[] = {
    {&Scene::background, "background", "BG_1.png",    {},         At::WindowCentre, 1, Fit::Stretch, 0},
    {&Scene::table,      "table",      "Table_1.png", {568, 206}, At::Design,       1, Fit::Stretch, 0},
};
template <class Scene>
inline constexpr SpriteRow<Scene> kSaltShaker{&Scene::saltShaker, "saltShaker", "Salt.png", {1400, 210}, At::Design, 1, Fit::Min, 10};
template <class Scene>
inline constexpr SpriteRow<Scene> kDragProbe =
    SpriteRow<Scene>{&Scene::dragProbe, "dragProbe", "Dummy_1_1.png", {2000, 2000}, At::Design, 1, Fit::Min, 200}.transparent();
// clang-format on

// An invisible drop target centred on `position`: its picture squashed to 0.65 by 0.5 of
// minScale sets how close a dragged tool must come.
template <class Scene>
constexpr SpriteRow<Scene> dropTarget(eng::Sprite* Scene::*member, const char* name,
                                      eng::Vec2 position) {
    const SpriteRow<Scene> row{member,   name, "Hotdog_bread_1.png", position, At::Compress, 0.65f,
                               Fit::Min, 200};
    return row.with(&SpriteRow<Scene>::scaleY, 0.5f).transparent();
}

}  // namespace kit
