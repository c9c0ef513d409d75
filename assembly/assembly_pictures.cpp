/*
 * Lists the picture names for each of the three dishes. A dish's pictures method passes its own
 * names to sharedAnd, which puts them after the shared list, and that list in turn begins with the
 * frame's names. Each call builds a new vector, so a caller may change its copy freely. Names must
 * match the ones the scenes build their sprites with, letter for letter, including spellings such
 * as "Bowl_Tomatoe.png".
 */
#include "assembly/dahi_puri.h"
#include "assembly/pani_puri.h"
#include "assembly/sev_puri.h"

namespace {

// Keeps the order frame, shared, own and does not filter duplicates: a name given here that is
// already shared would appear twice. The literals are copied into strings, so the result does not
// depend on the initializer list.
std::vector<std::string> sharedAnd(std::initializer_list<const char*> own) {
    std::vector<std::string> all = AssemblyScene::sharedPictures();
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

}  // namespace

std::vector<std::string> AssemblyScene::sharedPictures() {
    std::vector<std::string> all = framePictures();
    // Not every name here appears in the skeleton's rows: mixFrame is built with
    // Bowl_Big_1_Mix1.png, while Mix2 to Mix9 are named only in this list. Check the courses as
    // well as the build tables before removing an entry.
    all.insert(all.end(), {
                              // the filling bowls, poured and mixed
                              "Bowl_Big_1.png",
                              "Bowl_Big_2.png",
                              "bowl1.png",
                              "bowl2.png",
                              "Bowl_Aloo.png",
                              "Bowl_Big_1_Aloo.png",
                              "Aloo_Part.png",
                              "Bowl_Chana.png",
                              "Bowl_Big_1_Chana.png",
                              "Chana_Part.png",
                              "Bowl_Onion.png",
                              "Bowl_Big_1_Onion.png",
                              "Onion_Part.png",
                              "Bowl_Tomatoe.png",
                              "Bowl_Big_1_Tomatoe.png",
                              "Bowl_kothambari.png",
                              "Bowl_Big_1_kothambari.png",
                              "kothambari_Part.png",
                              "HotDog_Oil_spoon1.png",
                              "HotDog_Oil_spoon2.png",
                              "Pan_Salt.png",
                              "PP_Tool_1.png",
                              "PP_Tool_2.png",
                              "Bowl_Big_1_Mix1.png",
                              "Bowl_Big_1_Mix2.png",
                              "Bowl_Big_1_Mix3.png",
                              "Bowl_Big_1_Mix4.png",
                              "Bowl_Big_1_Mix5.png",
                              "Bowl_Big_1_Mix6.png",
                              "Bowl_Big_1_Mix7.png",
                              "Bowl_Big_1_Mix8.png",
                              "Bowl_Big_1_Mix9.png",
                              // the plate, the masala and its spoon, the coriander, eating
                              "Puri_dish.png",
                              "Pani_puri_Masala1.png",
                              "Pani_Spoon.png",
                              "Puri_kothambari8.png",
                              "Eat.png",
                              "BT_Eat Again.png",
                          });
    return all;
}

// Puri_Onion2.png is also in Sev Puri's list, and the two water bowl pictures in Dahi Puri's.
// Pictures that only two dishes use are repeated in both lists, since a shared entry would reach
// the third dish too.
std::vector<std::string> PaniPuri::pictures() {
    return sharedAnd({"Puri_dish_tudeli_puri.png", "Puri_dish_Masala_puri.png", "Puri_Onion2.png",
                      "BT_Reset.png", "Water_Bowl_1.png", "Water_Bowl_2.png",
                      // the three waters: bowl, spoon and filled puri
                      "pani1_1.png", "pani1_2.png", "pani1_3.png", "Pani_Spoon1.png",
                      "Pani_Spoon2.png", "Pani_Spoon3.png", "Puri_dish_pani1_prui.png",
                      "Puri_dish_pani2_prui.png", "Puri_dish_pani3_prui.png"});
}

std::vector<std::string> DahiPuri::pictures() {
    return sharedAnd({"Puri_dish_tudeli_puri.png", "Puri_dish_Masala_puri.png",
                      "Puri_dish_Dahi4_prui.png", "Water_Bowl_1.png", "Water_Bowl_2.png",
                      "DahiOnBowl.png", "Dahii_Spoon1.png", "Puri_sev1.png", "Puri_sev2.png",
                      "Puri_Sev3.png"});
}

// The three Puri_sev pictures are repeated from Dahi Puri's list; Pani Puri has none of them. The
// space in "Spoon_ Imli_Chatni.png" is part of the name.
std::vector<std::string> SevPuri::pictures() {
    return sharedAnd({"Sev_Puri_Main.png", "Puri_Aloo1.png", "Puri_Onion2.png", "Puri_Tomato3.png",
                      "Bowl_Tomatoe111.png",
                      // the three chutneys: bowl, on the puri, spoon
                      "Bowl_2_1.png", "Bowl_2_2.png", "Dish_Imli_Chatni2.png",
                      "Puri_Imli_Chatni6.png", "Spoon_ Imli_Chatni.png", "Dish_Garlic_Chatni2.png",
                      "Puri_Garlic_Chatni4.png", "Spoon_red_Chatni.png", "Dish_green_chatni2.png",
                      "Puri_Green_Chatn5i.png", "Spoon_Green_Chatni.png", "Puri_sev1.png",
                      "Puri_sev2.png", "Puri_Sev3.png"});
}
