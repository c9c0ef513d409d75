#pragma once

#include "assembly/assembly_scene.h"
#include "engine/geometry.h"

namespace assembly {

// The four ingredients poured from a bowl differ only in these values (the table is with the
// filling course). The step is also the drag mode of the bowl's drag.
struct PourRow {
    int step;
    eng::Sprite* AssemblyScene::*bowl;  // the back layer, which is picked up
    eng::Sprite* AssemblyScene::*bowlFront;
    eng::Sprite* AssemblyScene::*inBowl;
    eng::Sprite* AssemblyScene::*inMix;
    const char* pieceImage;  // null: the falling pieces keep their built picture
    float mixScale;          // what the in-mix layer grows to, times minScale
    void (AssemblyScene::*reset)();
    void (AssemblyScene::*next)();
};

// The ingredient whose step (and drag mode) is `step`; null when none belongs to it.
const PourRow* pourForStep(int step);

// The two tomato spoonfuls: the same pick-up and drop, another growth and call-back.
struct SpoonfulRow {
    int step;         // also the drag mode
    float mixFactor;  // tomatoInMix grows to minScale times this
    void (AssemblyScene::*after)();
};

// The spoonful whose step (and drag mode) is `step`; null when none belongs to it.
const SpoonfulRow* spoonfulForStep(int step);

}  // namespace assembly
