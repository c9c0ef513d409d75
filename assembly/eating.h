#pragma once

#include <cstddef>
#include <vector>

#include "engine/sprite.h"

namespace assembly {

// Heard for every tap that eats a puri and every bite.
inline constexpr const char* kEatSound = "eat 2.mp3";

// A sprite that eating shrinks away, and the scale (times minScale) eat-again gives it back.
struct PlatePiece {
    eng::Sprite* sprite;
    float servedScale;
};

// One kind of sprite on the plate: the one on puri 1, 2 and 3, and its served scale.
template <class Scene>
struct PlateRow {
    eng::Sprite* Scene::*onPuri[3];
    float servedScale;
};

// The pieces of puri number `puri` (1..3), or of all three (0) puri by puri within each kind,
// kind by kind in the table's order, which is also the order they are drawn in.
template <class Scene, std::size_t N>
std::vector<PlatePiece> piecesOf(const Scene& scene, const PlateRow<Scene> (&rows)[N], int puri) {
    std::vector<PlatePiece> pieces;
    for (const PlateRow<Scene>& row : rows) {
        for (int n = 1; n <= 3; ++n) {
            if (puri == 0 || puri == n)
                pieces.push_back({scene.*row.onPuri[n - 1], row.servedScale});
        }
    }
    return pieces;
}

}  // namespace assembly
