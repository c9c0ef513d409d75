#pragma once

#include "engine/geometry.h"
#include "kit/sprite_rows.h"

namespace kit {

// The rows that every kitchen scene builds alike, for the scene `Scene`, whose members have
// these names.
template <class Scene>
struct KitchenRows {
    using enum At;
    using enum Fit;
    using Row = SpriteRow<Scene>;
    using S = Scene;

    // clang-format off
    // The kitchen wall and the work top, behind everything else.
    static constexpr Row kBackdrop[] = {
        {&S::background, "background", "BG_1.png",    {},         WindowCentre, 1, Stretch, 0},
        {&S::table,      "table",      "Table_1.png", {568, 206}, Design,       1, Stretch, 0},
    };
    // The salt shaker waiting off screen right, and the probe that follows a drag, parked off
    // screen.
    static constexpr Row kSaltShaker = Row{&S::saltShaker, "saltShaker", "Salt.png",      {1400, 210},  Design, 1, Min, 10};
    static constexpr Row kDragProbe  = Row{&S::dragProbe,  "dragProbe",  "Dummy_1_1.png", {2000, 2000}, Design, 1, Min, 200}.transparent();
    // clang-format on

    // An invisible drop target centred on `position`: its picture squashed to 0.65 by 0.5 of
    // minScale sets how close a dragged tool must come.
    static constexpr Row dropTarget(eng::Sprite* Scene::*member, const char* name,
                                    eng::Vec2 position) {
        const Row row{member, name, "Hotdog_bread_1.png", position, Compress, 0.65f, Min, 200};
        return row.with(&Row::scaleY, 0.5f).transparent();
    }
};

}  // namespace kit
