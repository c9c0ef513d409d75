#pragma once

#include "assembly/dahi_puri.h"
#include "engine/geometry.h"

namespace assembly {

// One spoonful of curd, chosen by dahiPuriIndex (1, 2, 3): the puris are served left, middle,
// right (puri1, puri3, puri2).
struct CurdRound {
    float bowlCurd;                 // the bowl's curd after this round's dip
    eng::Vec2 hintTarget;           // where the hint hand points from the spoon
    eng::Vec2 pourPoint;            // where the spoon tips the curd out
    eng::Sprite* DahiPuri::*layer;  // the curd that grows on the served puri
};

}  // namespace assembly
