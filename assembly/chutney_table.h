/*
 * Sets out the tamarind, garlic and green turns as rows of pointers to SevPuri members, so shared
 * code can work on whichever chutney's row it is given. A row ties a bowl and the spoon's load to
 * a turn counter and to a dip and a delivery step. Its puri sprites stand in serving order: 1, 3,
 * 2.
 */
#pragma once

#include "assembly/chutney_course.h"

namespace assembly {

// Tamarind, garlic, green: in the order of play.
inline constexpr ChutneyRow kChutneys[] = {
    {&SevPuri::imliBowl,
     &SevPuri::imliBowlFront,
     &SevPuri::imliInBowl,
     &SevPuri::spoonImli,
     &SevPuri::imliSpoonState,
     SevStep::kTamarindDip,
     SevStep::kTamarindServe,
     &SevPuri::Spoon_Hand,
     &SevPuri::Reset_Spoon,
     {&SevPuri::puriImli1, &SevPuri::puriImli3, &SevPuri::puriImli2},
     &SevPuri::Hide_Dahi_Bowl},
    {&SevPuri::garlicBowl,
     &SevPuri::garlicBowlFront,
     &SevPuri::garlicInBowl,
     &SevPuri::spoonGarlic,
     &SevPuri::garlicSpoonState,
     SevStep::kGarlicDip,
     SevStep::kGarlicServe,
     &SevPuri::Spoon_Hand_2,
     &SevPuri::Reset_Spoon_2,
     {&SevPuri::puriGarlic1, &SevPuri::puriGarlic3, &SevPuri::puriGarlic2},
     &SevPuri::Hide_Garlic_Bowl},
    {&SevPuri::greenBowl,
     &SevPuri::greenBowlFront,
     &SevPuri::greenInBowl,
     &SevPuri::spoonGreen,
     &SevPuri::greenSpoonState,
     SevStep::kGreenDip,
     SevStep::kGreenServe,
     &SevPuri::Spoon_Hand_3,
     &SevPuri::Reset_Spoon_3,
     {&SevPuri::puriGreen1, &SevPuri::puriGreen3, &SevPuri::puriGreen2},
     &SevPuri::Hide_Green_Bowl},
};

// These values index kChutneys and must keep its row order: kGarlic is 1, the row with garlicBowl.
enum Chutney { kTamarind, kGarlic, kGreen };

}  // namespace assembly
