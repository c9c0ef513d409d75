#pragma once

#include <iterator>

#include "assembly/assembly_scene.h"
#include "engine/geometry.h"

namespace assembly {

// The four ingredients poured from a bowl differ only in these values. The step is also the
// drag mode of the bowl's drag.
struct PourRow {
    int step;
    eng::Sprite* AssemblyScene::*bowl;  // the back layer, which is picked up
    eng::Sprite* AssemblyScene::*bowlFront;
    eng::Sprite* AssemblyScene::*inBowl;
    eng::Sprite* AssemblyScene::*inMix;
    const char* pieceImage;  // null: the falling pieces keep their built picture
    float mixScale;          // what the in-mix layer grows to, absolute
    void (AssemblyScene::*reset)();
    void (AssemblyScene::*next)();
};

inline constexpr PourRow kPours[] = {
    {Step::kPourPotato, &AssemblyScene::alooBowl, &AssemblyScene::alooBowlFront,
     &AssemblyScene::alooInBowl, &AssemblyScene::alooInMix, nullptr, 1.0f,
     &AssemblyScene::Aaloo_Bowl_Reset, &AssemblyScene::Chana_Tool_true},
    {Step::kPourChickpea, &AssemblyScene::chanaBowl, &AssemblyScene::chanaBowlFront,
     &AssemblyScene::chanaInBowl, &AssemblyScene::chanaInMix, "Chana_Part.png", 0.9f,
     &AssemblyScene::Chana_Bowl_Reset, &AssemblyScene::Onion_Tool_true},
    {Step::kPourOnion, &AssemblyScene::onionBowl, &AssemblyScene::onionBowlFront,
     &AssemblyScene::onionInBowl, &AssemblyScene::onionInMix, "Onion_Part.png", 0.9f,
     &AssemblyScene::Onion_Bowl_Reset, &AssemblyScene::Tomate_Tool_true},
    {Step::kPourCoriander, &AssemblyScene::bhajiBowl, &AssemblyScene::bhajiBowlFront,
     &AssemblyScene::bhajiInBowl, &AssemblyScene::bhajiInMix, "kothambari_Part.png", 1.0f,
     &AssemblyScene::Bhaji_Bowl_Reset, &AssemblyScene::Mix_Tool_True},
};

enum Ingredient { kPotato, kChickpea, kOnion, kCoriander };

// The ingredient whose step (and drag mode) is `step`; null when none belongs to it.
inline const PourRow* pourForStep(int step) {
    for (const PourRow& row : kPours)
        if (row.step == step) return &row;
    return nullptr;
}

// The flight of the five falling pieces: seconds per full turn, fall time, landing point.
struct FallRow {
    double spinSeconds;
    double fallSeconds;
    eng::Vec2 landing;
};

inline constexpr FallRow kFalls[] = {
    {1.5, 0.5, {562, 232}}, {1.3, 0.7, {504, 232}}, {2.1, 1.0, {458, 272}},
    {1.7, 1.2, {510, 300}}, {1.9, 1.5, {575, 290}},
};
static_assert(std::size(kFalls) == sizeof(AssemblyScene::fallingPieces) / sizeof(eng::Sprite*));

// Where every falling piece starts and jumps back to.
inline constexpr eng::Vec2 kFallStart{556, 471};

// The two tomato spoonfuls: the same pick-up and drop, another growth and call-back.
struct SpoonfulRow {
    int step;         // also the drag mode
    float mixFactor;  // tomatoInMix grows to minScale times this
    void (AssemblyScene::*after)();
};

inline constexpr SpoonfulRow kSpoonfuls[] = {
    {Step::kTomatoScoop1, 0.3f, &AssemblyScene::Tomate_Bowl_Reset_2},
    {Step::kTomatoScoop2, 0.45f, &AssemblyScene::Tomate_Bowl_Reset},
};

inline const SpoonfulRow* spoonfulForStep(int step) {
    for (const SpoonfulRow& row : kSpoonfuls)
        if (row.step == step) return &row;
    return nullptr;
}

}  // namespace assembly
