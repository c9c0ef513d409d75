#pragma once

#include "engine/geometry.h"
#include "kitchen/play_area.h"

namespace kitchen {

// The three powders poured into the bowl differ only in these values (design coordinates,
// placed stretched).
struct PowderRow {
    int step;  // stepIndex of the offer, and the dragMode of its drag
    eng::Sprite* PlayArea::*container;
    eng::Vec2 entry;
    eng::Vec2 waiting;
    double entrySeconds;
    bool touchOnWhenOffered;
    const char* imageAtDrop;  // null: the container keeps its picture
    float pourAngle;
    eng::Vec2 pourPlace;
    const char* particleFile;
    eng::Sprite* PlayArea::*layerInBowl;
    void (PlayArea::*reset)();
    void (PlayArea::*nextOffer)();
};

enum Powder { kFlour, kSalt, kSuji };

inline constexpr PowderRow kPowders[] = {
    {.step = Step::kFlour,
     .container = &PlayArea::flourBag,
     .entry = {1400, 276},
     .waiting = {950, 276},
     .entrySeconds = 1.0,
     .touchOnWhenOffered = false,
     .imageAtDrop = "Flour2.png",
     .pourAngle = -50,
     .pourPlace = {750, 425},
     .particleFile = "flour.plist",
     .layerInBowl = &PlayArea::flourInBowl,
     .reset = &PlayArea::FlourReset,
     .nextOffer = &PlayArea::Salt_Tool_True},
    {.step = Step::kSalt,
     .container = &PlayArea::saltShaker,
     .entry = {1400, 224},
     .waiting = {950, 224},
     .entrySeconds = 2.0,
     .touchOnWhenOffered = true,
     .imageAtDrop = nullptr,
     .pourAngle = -120,
     .pourPlace = {685, 490},
     .particleFile = "flour.plist",
     .layerInBowl = &PlayArea::saltInBowl,
     .reset = &PlayArea::SaltReset,
     .nextOffer = &PlayArea::Suji_Tool_True},
    {.step = Step::kSuji,
     .container = &PlayArea::sujiBag,
     .entry = {1400, 224},
     .waiting = {950, 224},
     .entrySeconds = 1.0,
     .touchOnWhenOffered = false,
     .imageAtDrop = nullptr,
     .pourAngle = -50,
     .pourPlace = {710, 430},
     .particleFile = "Suji.plist",
     .layerInBowl = &PlayArea::sujiInBowl,
     .reset = &PlayArea::Suji_Reset,
     .nextOffer = &PlayArea::Water_Tool_True},
};

// The powder whose step (and drag mode) is `step`; null when none belongs to it.
inline const PowderRow* powderForStep(int step) {
    for (const PowderRow& row : kPowders)
        if (row.step == step) return &row;
    return nullptr;
}

}  // namespace kitchen
