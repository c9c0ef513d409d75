#pragma once

// Busy moments of the play-throughs, each named by the `shot` line a script takes there.
struct BusyMoment {
    const char* script;
    const char* shot;
};

inline constexpr BusyMoment kMainMenu{"sev_puri.script", "main_menu.png"};
inline constexpr BusyMoment kFrying{"sev_puri.script", "frying.png"};
inline constexpr BusyMoment kSevPuriPlate{"sev_puri.script", "sev_puri_plate.png"};
inline constexpr BusyMoment kBiteEating{"sev_puri.script", "sev_puri_bites.png"};
