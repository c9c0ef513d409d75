/*
 * Plays the Sev Puri toppings that are dragged onto the plate, each course a row of kSevToppings.
 * Show_Pani_Bowl slides the plate in and brings the onion bowl; the base scene's topping templates
 * then read the row to pick up, set down and open the next drop, and call its last entry after the
 * third. Onion leads to tomato and tomato to the chutneys, while sev leads to coriander. Touches
 * are matched by stepIndex, drags by dragMode.
 */
#include "assembly/mix_bowl_places.h"
#include "assembly/plate_slide.h"
#include "assembly/sev_puri.h"
#include "assembly/spoon_pour.h"
#include "assembly/topping_course.h"
#include "engine/actions.h"

using namespace assembly;
using S = SevPuri;

namespace {

// Sev Puri sets every carried piece down on the puri's own point.
constexpr std::array<eng::Vec2, 3> kSevPuriPoints = {{{450, 290}, {575, 200}, {680, 320}}};

// The four courses with a carried piece, in the order of play.
// clang-format off
constexpr ToppingCourse<SevPuri> kSevToppings[] = {
    {SevStep::kOnionLeft,  &S::onionBowl,  &S::onionPiece,  &S::onionInBowl,  {&S::puriOnion1, &S::puriOnion3, &S::puriOnion2},    kSevPuriPoints, &S::Tomato_True},
    {SevStep::kTomatoLeft, &S::tomatoBowl, &S::tomatoPiece, &S::tomatoInBowl, {&S::puriTomato1, &S::puriTomato3, &S::puriTomato2}, kSevPuriPoints, &S::Imli_Chatni_True},
    {Step::kSevLeft,       &S::sevBowl,    &S::sevPiece,    &S::sevInBowl,    {&S::puriSev1, &S::puriSev3, &S::puriSev2},          kSevPuriPoints, &S::Bhaji_Tool_True},
    {Step::kCorianderLeft, &S::bhajiBowl,  &S::bhajiPiece,  &S::bhajiInBowl,  {&S::puriBhaji1, &S::puriBhaji3, &S::puriBhaji2},    kSevPuriPoints, &S::Bhaji_Tool_Hide},
};
// clang-format on

enum SevTopping { kSevOnion, kSevTomato, kSevSev, kSevCoriander };

// Sev Puri's plate carries its masala heaps along.
constexpr PlateSlide<SevPuri> kPlate[] = {
    {&SevPuri::puriDish, {850, 250}, {580, 250}},
    {&SevPuri::puri1, {720, 290}, kSevPuriServed[0]},
    {&SevPuri::puri2, {950, 320}, kSevPuriServed[1]},
    {&SevPuri::puri3, {845, 200}, kSevPuriServed[2]},
    {&SevPuri::puriMasala1, {720, 290}, {450, 290}},
    {&SevPuri::puriMasala2, {950, 320}, {680, 320}},
    {&SevPuri::puriMasala3, {845, 200}, {575, 200}},
};

constexpr double kPlateSlide = 1;

}  // namespace

void SevPuri::Show_Pani_Bowl() {
    // Each heap starts on its puri's point and moves 270 to the left like the dish (850 to 580,
    // 720 to 450), so it has to show before the slide to be seen arriving with its puri.
    for (eng::Sprite* heap : {puriMasala1, puriMasala2, puriMasala3}) heap->setVisible(true);
    slidePlateIn(*this, kPlate, kPlateSlide);
    mixBowl->setPosition(kMixBowlAway);
    mixBowlFront->setPosition(kMixBowlAway);
    // The turn counter runs from 1; 0 means nothing begun, and countedRow gives no row for it.
    imliSpoonState = 1;
    bringToppingBowl(onionBowl, onionBowlFront, onionInBowl, 0.7, kToppingBowlRest,
                     [this] { Puri_Hand_1(); });
}

// --- the courses with a carried piece -------------------------------------------------------

void SevPuri::Puri_Hand_1() {
    // The enum value is the row's position in kSevToppings, so the two must keep the same order.
    // Drop 0 opens step 12 + 0, onto puri1.
    openTopping(kSevToppings[kSevOnion], 0);
}
void SevPuri::Puri_Hand_2() {
    // The second drop is step 13 and goes onto puri3, not puri2. dragTopping opens it through
    // openTopping directly, so code added here would not run between drops.
    openTopping(kSevToppings[kSevOnion], 1);
}
void SevPuri::Puri_Hand_3() {
    openTopping(kSevToppings[kSevOnion], 2);
}
void SevPuri::Tomato_Hand_1() {
    openTopping(kSevToppings[kSevTomato], 0);
}
void SevPuri::Tomato_Hand_2() {
    openTopping(kSevToppings[kSevTomato], 1);
}
void SevPuri::Tomato_Hand_3() {
    openTopping(kSevToppings[kSevTomato], 2);
}
void SevPuri::Sev_Hand_1() {
    openTopping(kSevToppings[kSevSev], 0);
}
void SevPuri::Sev_Hand_2() {
    openTopping(kSevToppings[kSevSev], 1);
}
void SevPuri::Sev_Hand_3() {
    openTopping(kSevToppings[kSevSev], 2);
}
void SevPuri::Bhaji_Hand_1() {
    openTopping(kSevToppings[kSevCoriander], 0);
}
void SevPuri::Bhaji_Hand_2() {
    openTopping(kSevToppings[kSevCoriander], 1);
}
void SevPuri::Bhaji_Hand_3() {
    openTopping(kSevToppings[kSevCoriander], 2);
}

bool SevPuri::touchDishStep() {
    // touchTopping claims the touch whenever stepIndex belongs to a course, even if the bowl was
    // missed, so touchChutney is asked only at other steps.
    return touchTopping(kSevToppings) || touchChutney();
}

bool SevPuri::dragDishStep(eng::Vec2 point) {
    return dragTopping(point, kSevToppings);
}

// --- bowl changes between the courses -------------------------------------------------------

void SevPuri::Tomato_True() {
    sendToppingBowlAway(onionBowl, onionBowlFront, kToppingBowlAway, 1.5);
    // The chopped tomato, not the pulp spooned into the mixing bowl.
    tomatoInBowl->setImage("Bowl_Tomatoe111.png");
    bringToppingBowl(tomatoBowl, tomatoBowlFront, tomatoInBowl, 1, kToppingBowlRest,
                     [this] { Tomato_Hand_1(); });
}

void SevPuri::Bhaji_Tool_True() {
    // The sev bowl has no front layer, hence the null, and leaves at its own height of 230 rather
    // than 238.
    sendToppingBowlAway(sevBowl, nullptr, kSevBowlAway, 1.5, 1);
    bringToppingBowl(bhajiBowl, bhajiBowlFront, bhajiInBowl, 1, kToppingBowlRest,
                     [this] { Bhaji_Hand_1(); });
}
