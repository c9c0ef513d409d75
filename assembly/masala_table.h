#pragma once

#include "assembly/assembly_scene.h"
#include "engine/geometry.h"

namespace assembly {

// The three masala drops onto the puris, always left, middle, right. The step is also the
// drag mode. Where the portion is set down and where it goes home belong to the dish.
struct MasalaRow {
    int step;
    int drop;                       // 0, 1, 2: index into the dish's masala points
    int puri;                       // the target puri's number
    eng::Vec2 hintTarget;           // the hint hand loops from kMasalaHintStart to here
    float frameScale;               // mixFrame shrinks to this on the pick-up
    void (AssemblyScene::*next)();  // null after the last drop
};

inline constexpr eng::Vec2 kMasalaHintStart{300, 244};

inline constexpr MasalaRow kMasalaSteps[] = {
    {Step::kMasalaLeft, 0, 1, {720, 320}, 0.9f, &AssemblyScene::Masala_Hand_2},
    {Step::kMasalaMiddle, 1, 3, {847, 258}, 0.8f, &AssemblyScene::Masala_Hand_3},
    {Step::kMasalaRight, 2, 2, {953, 345}, 0.7f, nullptr},
};

inline const MasalaRow* masalaForStep(int step) {
    for (const MasalaRow& row : kMasalaSteps)
        if (row.step == step) return &row;
    return nullptr;
}

}  // namespace assembly
