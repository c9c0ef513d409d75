#pragma once

#include "engine/geometry.h"
#include "kitchen/play_area.h"

namespace kitchen {

// The three raw puris fried together differ only in these values. Pan and ladle places are
// centred, dish and leaving places stretched. Rows are in the order a touch tests them.
struct FryRow {
    eng::Sprite* PlayArea::*puri;
    int PlayArea::*out;  // 1 while the puri has not been slid into the pan
    int dragMode;
    eng::Vec2 slideFrom;
    eng::Vec2 landing;
    void (PlayArea::*landed)();
    eng::Sprite* PlayArea::*bubble;
    bool hintOnlyWhileOthersOut;
    eng::Vec2 ladlePlace;
    int ladleZ;
    eng::Vec2 dishPlace;
    eng::Vec2 leaveTo;
};

enum FryPuri { kFryPuri3, kFryPuri2, kFryPuri1 };

inline constexpr FryRow kFryPuris[] = {
    {.puri = &PlayArea::puri3,
     .out = &PlayArea::puri3Out,
     .dragMode = Step::kPuri3IntoPan,
     .slideFrom = {635, 540},
     .landing = {635, 425},
     .landed = &PlayArea::Chang_Puri_On_Bowl_3,
     .bubble = &PlayArea::bubble3,
     .hintOnlyWhileOthersOut = false,
     .ladlePlace = {518, 405},
     .ladleZ = 15,
     .dishPlace = {981, 393},
     .leaveTo = {1400, 356}},
    {.puri = &PlayArea::puri2,
     .out = &PlayArea::puri2Out,
     .dragMode = Step::kPuri2IntoPan,
     .slideFrom = {538, 540},
     .landing = {538, 463},
     .landed = &PlayArea::Chang_Puri_On_Bowl_2,
     .bubble = &PlayArea::bubble2,
     .hintOnlyWhileOthersOut = false,
     .ladlePlace = {540, 455},
     .ladleZ = 15,
     .dishPlace = {945, 345},
     .leaveTo = {1400, 374}},
    {.puri = &PlayArea::puri1,
     .out = &PlayArea::puri1Out,
     .dragMode = Step::kPuri1IntoPan,
     .slideFrom = {535, 540},
     .landing = {535, 395},
     .landed = &PlayArea::Chang_Puri_On_Bowl_1,
     .bubble = &PlayArea::bubble1,
     .hintOnlyWhileOthersOut = true,
     .ladlePlace = {605, 427},
     .ladleZ = 16,
     .dishPlace = {1037, 350},
     .leaveTo = {1400, 396}},
};

inline const FryRow* fryPuriForDrag(int dragMode) {
    for (const FryRow& row : kFryPuris)
        if (row.dragMode == dragMode) return &row;
    return nullptr;
}

}  // namespace kitchen
