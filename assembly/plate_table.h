/*
 * Lists, for three dishes, the sprites that end up on their puris, as constexpr tables of member
 * pointers. A row holds one kind of sprite for puri 1, 2 and 3 in that order, so a column read
 * downwards gives everything lying on one puri, from the puri itself up to the coriander. Because
 * rows name members and not sprites, a table needs no built scene, only one to apply it to.
 */
#pragma once

#include "assembly/dahi_puri.h"
#include "assembly/eating.h"
#include "assembly/pani_puri.h"
#include "assembly/sev_puri.h"

namespace assembly {

// What each dish serves on its three puris, kind by kind in drawing order, with the scale
// (times minScale) each kind is served at.
inline constexpr PlateRow<SevPuri> kSevPuriPlate[] = {
    {{&SevPuri::puri1, &SevPuri::puri2, &SevPuri::puri3}, 1.0f},
    {{&SevPuri::puriMasala1, &SevPuri::puriMasala2, &SevPuri::puriMasala3}, 1.0f},
    {{&SevPuri::puriOnion1, &SevPuri::puriOnion2, &SevPuri::puriOnion3}, 1.0f},
    {{&SevPuri::puriTomato1, &SevPuri::puriTomato2, &SevPuri::puriTomato3}, 1.0f},
    {{&SevPuri::puriImli1, &SevPuri::puriImli2, &SevPuri::puriImli3}, 0.8f},
    {{&SevPuri::puriGarlic1, &SevPuri::puriGarlic2, &SevPuri::puriGarlic3}, 0.8f},
    {{&SevPuri::puriGreen1, &SevPuri::puriGreen2, &SevPuri::puriGreen3}, 0.8f},
    {{&SevPuri::puriSev1, &SevPuri::puriSev2, &SevPuri::puriSev3}, 1.0f},
    {{&SevPuri::puriBhaji1, &SevPuri::puriBhaji2, &SevPuri::puriBhaji3}, 1.0f},
};

// The puri is served at 0.75 of minScale but its fillings at the full value.
inline constexpr PlateRow<PaniPuri> kPaniPuriPlate[] = {
    {{&PaniPuri::puri1, &PaniPuri::puri2, &PaniPuri::puri3}, 0.75f},
    {{&PaniPuri::puriOnion1, &PaniPuri::puriOnion2, &PaniPuri::puriOnion3}, 1.0f},
    {{&PaniPuri::puriBhaji1, &PaniPuri::puriBhaji2, &PaniPuri::puriBhaji3}, 1.0f},
};

// The dahi stays slightly smaller than its puri: at minScale 2 they come to 1.4 and 1.5.
inline constexpr PlateRow<DahiPuri> kDahiPuriPlate[] = {
    {{&DahiPuri::puri1, &DahiPuri::puri2, &DahiPuri::puri3}, 0.75f},
    {{&DahiPuri::puriDahi1, &DahiPuri::puriDahi2, &DahiPuri::puriDahi3}, 0.7f},
    {{&DahiPuri::puriSev1, &DahiPuri::puriSev2, &DahiPuri::puriSev3}, 1.0f},
    {{&DahiPuri::puriBhaji1, &DahiPuri::puriBhaji2, &DahiPuri::puriBhaji3}, 1.0f},
};

}  // namespace assembly
