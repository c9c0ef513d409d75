#pragma once

#include <array>

#include "assembly/sev_puri.h"
#include "assembly/turn_counter.h"
#include "engine/geometry.h"

namespace assembly {

// One chutney served with the spoon: a dip in its bowl, then a delivery to the next puri, three
// times. The turn counter says where the next delivery goes: 1 to puri1, 2 to puri3, 3 to
// puri2, and kAllThreeDone once all three have it.
struct ChutneyRow {
    eng::Sprite* SevPuri::*bowl;
    eng::Sprite* SevPuri::*bowlFront;
    eng::Sprite* SevPuri::*contents;
    eng::Sprite* SevPuri::*load;  // the chutney on the spoon
    int SevPuri::*counter;
    int dipStep;
    int deliveryStep;
    std::array<eng::Sprite * SevPuri::*, 3> onPuri;  // in the order served
    const ChutneyRow* next;                          // the chutney that follows; null: the sev
};

// What every chutney does the same way, per turn (counter 1, 2, 3).
struct ChutneyTurn {
    eng::Vec2 hintTarget;
    eng::Vec2 delivery;   // where the spoon goes to pour
    float contentsScale;  // the bowl contents on the dip
};

// The spoon pours from just above each puri, as it does in the other dishes; the middle puri
// of this plate stands 30 lower than theirs, and so does the spoon that serves it.
inline constexpr ChutneyTurn kChutneyTurns[] = {
    {{450, 315}, {440, 325}, 0.9f},
    {{565, 195}, {560, 226}, 0.8f},
    {{665, 320}, {679, 353}, 0.7f},
};

// A chutney on a puri grows to this, times minScale.
inline constexpr float kServedChutneyScale = 0.8f;

}  // namespace assembly
