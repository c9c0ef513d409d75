/*
 * Tells the kit which pictures each of the three dishes needs and during which steps. A picture
 * row gives a file and, where it isn't needed throughout, the first and last step of its use; the
 * order lists give the sequence in which those steps are played. Each dish's pictures() starts
 * from the shared set, gives it a play order joined from the filling, the dish's own steps and the
 * eating, and then adds the dish's own rows. Apart from kSceneStart, a step named in a row must
 * also be in the order of the dish that uses the row.
 */
#include "assembly/dahi_puri.h"
#include "assembly/pani_puri.h"
#include "assembly/sev_puri.h"

namespace {

using assembly::DahiStep;
using assembly::PaniStep;
using assembly::SevStep;
using assembly::Step;
using kit::kSceneStart;

// The steps every dish plays first: the filling, the mixing and the masala.
constexpr int kFillingOrder[] = {
    Step::kPourPotato,   Step::kPourChickpea, Step::kPourOnion,     Step::kTomatoScoop1,
    Step::kTomatoScoop2, Step::kSalt,         Step::kPourCoriander, Step::kMix,
    Step::kToPlate,      Step::kMasalaLeft,   Step::kMasalaMiddle,  Step::kMasalaRight,
};
// Each dish's own steps, then the sev in the two dishes that have it.
constexpr int kSevOrder[] = {
    SevStep::kOnionLeft,    SevStep::kOnionMiddle, SevStep::kOnionRight,  SevStep::kTomatoLeft,
    SevStep::kTomatoMiddle, SevStep::kTomatoRight, SevStep::kTamarindDip, SevStep::kTamarindServe,
    SevStep::kGarlicDip,    SevStep::kGarlicServe, SevStep::kGreenDip,    SevStep::kGreenServe,
    Step::kSevLeft,         Step::kSevMiddle,      Step::kSevRight,
};
// The water is poured before the onion goes on, and there is no sev, so the coriander follows
// kOnionRight directly.
constexpr int kPaniOrder[] = {
    PaniStep::kFlavourPopUp, PaniStep::kChooseFlavour, PaniStep::kDipSpoon,   PaniStep::kPourWater,
    PaniStep::kOnionLeft,    PaniStep::kOnionMiddle,   PaniStep::kOnionRight,
};
// No onion or tomato topping here: the curd follows the masala, and the sev steps are the shared
// ones from Step.
constexpr int kDahiOrder[] = {
    DahiStep::kCurdDip, DahiStep::kCurdPour, Step::kSevLeft, Step::kSevMiddle, Step::kSevRight,
};
// The steps every dish plays last: the coriander and the eating.
constexpr int kEatingOrder[] = {
    Step::kCorianderLeft, Step::kCorianderMiddle, Step::kCorianderRight, Step::kBite,
    Step::kAllBitten,     Step::kEatByTap,        Step::kEatAgain,
};

// clang-format off
constexpr kit::ScenePicture kSharedPictures[] = {
    // the filling bowls, poured and mixed
    {"Bowl_Big_1.png"},
    {"Bowl_Big_2.png"},
    {"bowl1.png"},
    {"bowl2.png"},
    {"Bowl_Aloo.png"},
    {"Bowl_Big_1_Aloo.png",       kSceneStart,            Step::kMix},
    {"Aloo_Part.png",             Step::kPourPotato,   Step::kPourPotato},
    {"Bowl_Chana.png"},
    {"Bowl_Big_1_Chana.png",      kSceneStart,            Step::kMix},
    {"Chana_Part.png",            Step::kPourChickpea, Step::kPourChickpea},
    {"Bowl_Onion.png"},
    {"Bowl_Big_1_Onion.png",      kSceneStart,            Step::kMix},
    {"Onion_Part.png",            Step::kPourOnion,    Step::kPourOnion},
    {"Bowl_Tomatoe.png"},
    {"Bowl_Big_1_Tomatoe.png",    kSceneStart,            Step::kMix},
    {"Bowl_kothambari.png"},
    {"Bowl_Big_1_kothambari.png", kSceneStart,            Step::kMix},
    {"kothambari_Part.png",       Step::kPourCoriander, Step::kPourCoriander},
    {"HotDog_Oil_spoon1.png"},
    {"HotDog_Oil_spoon2.png",     Step::kTomatoScoop1},
    {"Pan_Salt.png",              kSceneStart,            Step::kMix},
    {"PP_Tool_1.png"},
    {"PP_Tool_2.png",             Step::kMix,          Step::kMix},
    {"Bowl_Big_1_Mix1.png",       Step::kMix,          Step::kMix},
    {"Bowl_Big_1_Mix2.png",       Step::kMix,          Step::kMix},
    {"Bowl_Big_1_Mix3.png",       Step::kMix,          Step::kMix},
    {"Bowl_Big_1_Mix4.png",       Step::kMix,          Step::kMix},
    {"Bowl_Big_1_Mix5.png",       Step::kMix,          Step::kMix},
    {"Bowl_Big_1_Mix6.png",       Step::kMix,          Step::kMix},
    {"Bowl_Big_1_Mix7.png",       Step::kMix,          Step::kMix},
    {"Bowl_Big_1_Mix8.png",       Step::kMix,          Step::kMix},
    {"Bowl_Big_1_Mix9.png",       Step::kMix},
    // the plate, the masala and its spoon, the coriander, eating
    {"Puri_dish.png"},
    {"Pani_puri_Masala1.png",     Step::kMasalaLeft,   Step::kMasalaRight},
    {"Pani_Spoon.png"},
    {"Puri_kothambari8.png",      Step::kCorianderLeft},
    {"Eat.png"},
    {"BT_Eat Again.png"},
    // the dim of the "Tap to Eat..." pop-up
    {"BG_CompleteQuestion.png",   Step::kBite,         Step::kEatByTap},
};

constexpr kit::ScenePicture kPaniPictures[] = {
    {"Puri_dish_tudeli_puri.png", kSceneStart,            Step::kMasalaRight},
    {"Puri_dish_Masala_puri.png", Step::kMasalaLeft,   PaniStep::kPourWater},
    {"Puri_Onion2.png",           PaniStep::kOnionLeft},
    {"BT_Reset.png"},
    {"Water_Bowl_1.png"},
    {"Water_Bowl_2.png"},
    // the flavour pop-up's dim, to the plate eaten
    {"BG_CompleteQuestion.png",   PaniStep::kFlavourPopUp, Step::kEatByTap},
    // the three waters: bowl, spoon and filled puri; the water can be chosen again
    {"pani1_1.png"},
    {"pani1_2.png"},
    {"pani1_3.png"},
    {"Pani_Spoon1.png",           PaniStep::kDipSpoon},
    {"Pani_Spoon2.png",           PaniStep::kDipSpoon},
    {"Pani_Spoon3.png",           PaniStep::kDipSpoon},
    {"Puri_dish_pani1_prui.png",  PaniStep::kDipSpoon},
    {"Puri_dish_pani2_prui.png",  PaniStep::kDipSpoon},
    {"Puri_dish_pani3_prui.png",  PaniStep::kDipSpoon},
};

// Unlike in Pani Puri, the masala puri has no last step here. The curd spoon is limited to its two
// steps, kCurdDip and kCurdPour.
constexpr kit::ScenePicture kDahiPictures[] = {
    {"Puri_dish_tudeli_puri.png", kSceneStart,            Step::kMasalaRight},
    {"Puri_dish_Masala_puri.png", Step::kMasalaLeft},
    {"Puri_dish_Dahi4_prui.png"},
    {"Water_Bowl_1.png"},
    {"Water_Bowl_2.png"},
    {"DahiOnBowl.png"},
    {"Dahii_Spoon1.png",          DahiStep::kCurdDip,  DahiStep::kCurdPour},
};

// Bowl_Tomatoe111.png starts at kOnionRight, the step played just before kTomatoLeft, so its range
// opens one step before the tomato course. Each chutney spoon is listed for its own dip and serve
// only, while the bowls and the chutney on the puri carry no range.
constexpr kit::ScenePicture kSevPictures[] = {
    {"Sev_Puri_Main.png"},
    {"Puri_Aloo1.png",            Step::kMasalaLeft},
    {"Puri_Onion2.png",           SevStep::kOnionLeft},
    {"Puri_Tomato3.png",          SevStep::kTomatoLeft},
    {"Bowl_Tomatoe111.png",       SevStep::kOnionRight},
    // the three chutneys: bowl, on the puri, spoon
    {"Bowl_2_1.png"},
    {"Bowl_2_2.png"},
    {"Dish_Imli_Chatni2.png"},
    {"Puri_Imli_Chatni6.png"},
    {"Spoon_ Imli_Chatni.png",    SevStep::kTamarindDip, SevStep::kTamarindServe},
    {"Dish_Garlic_Chatni2.png"},
    {"Puri_Garlic_Chatni4.png"},
    {"Spoon_red_Chatni.png",      SevStep::kGarlicDip,   SevStep::kGarlicServe},
    {"Dish_green_chatni2.png"},
    {"Puri_Green_Chatn5i.png"},
    {"Spoon_Green_Chatni.png",    SevStep::kGreenDip,    SevStep::kGreenServe},
};

// The sev, in the two dishes that have it.
constexpr kit::ScenePicture kSevToppingPictures[] = {
    {"Puri_sev1.png"},
    {"Puri_sev2.png"},
    {"Puri_Sev3.png",             Step::kSevLeft},
};
// clang-format on

// A dish's play order: the filling, its own steps, the eating.
template <std::size_t N>
std::vector<int> playOrder(const int (&own)[N]) {
    // Step numbers don't rise in the order of play: kTomatoScoop2 is 115 but comes between 4 and
    // 5. A first-to-last range therefore has to be read by position in this list, not by comparing
    // numbers.
    std::vector<int> order(std::begin(kFillingOrder), std::end(kFillingOrder));
    // Inserting at the end keeps the three parts in sequence. For Pani Puri that gives 12 filling
    // steps, 7 of its own and 7 of eating, 26 in all; Dahi Puri has 24 and Sev Puri 34.
    order.insert(order.end(), std::begin(own), std::end(own));
    order.insert(order.end(), std::begin(kEatingOrder), std::end(kEatingOrder));
    return order;
}

// Both array sizes are deduced from the arguments, so a table can grow without a count to update
// here.
template <std::size_t N, std::size_t M>
kit::ScenePictures dishPictures(const int (&order)[N], const kit::ScenePicture (&own)[M]) {
    // sharedPictures returns by value, so setting the play order below changes this dish's set and
    // not another's.
    kit::ScenePictures all = AssemblyScene::sharedPictures();
    // Replaces the whole order instead of extending it, so the filling and eating steps must
    // already be in what playOrder returns.
    all.playOrder = playOrder(order);
    return all.add(own);
}

}  // namespace

// Sets no play order of its own, although its rows name steps; dishPictures supplies the order for
// each dish.
kit::ScenePictures AssemblyScene::sharedPictures() {
    return framePictures().add(kSharedPictures);
}

// Leaves out the sev pictures: Puri_Sev3.png starts at kSevLeft, a step that kPaniOrder doesn't
// contain.
kit::ScenePictures PaniPuri::pictures() {
    return dishPictures(kPaniOrder, kPaniPictures);
}

// The sev rows can be added after the order is set because kDahiOrder already holds the three sev
// steps.
kit::ScenePictures DahiPuri::pictures() {
    return dishPictures(kDahiOrder, kDahiPictures).add(kSevToppingPictures);
}

// Takes the same sev rows as Dahi Puri, so a change to kSevToppingPictures affects both dishes.
kit::ScenePictures SevPuri::pictures() {
    return dishPictures(kSevOrder, kSevPictures).add(kSevToppingPictures);
}
