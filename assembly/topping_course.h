#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "assembly/assembly_scene.h"
#include "engine/actions.h"
#include "engine/geometry.h"

namespace assembly {

// One topping course: a piece carried from a bowl onto the three puris, one drop each, always
// left, middle, right (puri1, puri3, puri2). Each drop's step is also its drag mode. Each dish
// lists its courses in a table of these.
template <class Scene>
struct ToppingCourse {
    int firstStep;                                 // the first drop's step; the next two follow
    eng::Sprite* Scene::*bowl;                     // the pick-up sprite
    eng::Sprite* Scene::*piece;                    // the carried piece
    eng::Sprite* Scene::*contents;                 // shrinks a little at every pick-up
    std::array<eng::Sprite * Scene::*, 3> onPuri;  // made visible by each drop
    std::array<eng::Vec2, 3> setDown;  // where each drop sets the piece on its puri (design)
    void (Scene::*after)();            // opens the next course after the third drop
};

// What every topping course does the same way, per drop.
struct ToppingDrop {
    int puri;  // the target puri's number
    eng::Vec2 hintTarget;
    float contentsScale;  // the bowl contents on this drop's pick-up
};

inline constexpr ToppingDrop kToppingDrops[] = {
    {1, {422, 274}, 0.9f},
    {3, {552, 190}, 0.8f},
    {2, {663, 314}, 0.7f},
};

inline constexpr eng::Vec2 kToppingHintStart{156, 238};
inline constexpr eng::Vec2 kToppingPieceHome{175, 282};
inline constexpr eng::Vec2 kToppingBurst{575, 280};

// Every dish's bowls rest at the left of the table and leave over its left edge; the sev bowl,
// which has no front layer, stands a little lower.
inline constexpr eng::Vec2 kToppingBowlRest{186, 238};
inline constexpr eng::Vec2 kToppingBowlAway{-600, 238};
inline constexpr eng::Vec2 kSevBowlRest{186, 230};
inline constexpr eng::Vec2 kSevBowlAway{-600, 230};

}  // namespace assembly

template <class Scene>
void AssemblyScene::openTopping(const assembly::ToppingCourse<Scene>& course, int drop) {
    openToppingStep(course.firstStep + drop, drop);
}

template <class Scene, std::size_t N>
bool AssemblyScene::touchTopping(const assembly::ToppingCourse<Scene> (&courses)[N]) {
    Scene& self = static_cast<Scene&>(*this);
    for (const assembly::ToppingCourse<Scene>& course : courses)
        for (int drop = 0; drop < 3; ++drop) {
            if (course.firstStep + drop != stepIndex) continue;
            if (touched(self.*course.bowl))
                pickToppingUp(stepIndex, drop, self.*course.piece, self.*course.contents);
            return true;
        }
    return false;
}

template <class Scene, std::size_t N>
bool AssemblyScene::dragTopping(eng::Vec2 point,
                                const assembly::ToppingCourse<Scene> (&courses)[N]) {
    Scene& self = static_cast<Scene&>(*this);
    for (const assembly::ToppingCourse<Scene>& course : courses)
        for (int drop = 0; drop < 3; ++drop) {
            if (course.firstStep + drop != dragMode) continue;
            eng::Sprite* piece = self.*course.piece;
            if (!follow(piece, point, puriNumber(assembly::kToppingDrops[drop].puri))) return true;
            std::vector<eng::ActionPtr> after;
            if (drop < 2) {
                // The course's own next drop; the table lives as long as the program.
                after.push_back(
                    eng::call([this, &course, drop] { openTopping(course, drop + 1); }));
            } else {
                // The scene is a Scene, so its method may be called through the base.
                after = celebrate(assembly::kToppingBurst,
                                  static_cast<void (AssemblyScene::*)()>(course.after));
            }
            dropTopping(piece, course.setDown[drop], self.*course.onPuri[drop], std::move(after));
            return true;
        }
    return false;
}
