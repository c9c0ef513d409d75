#pragma once

#include <array>
#include <cmath>

#include "assembly/sev_puri.h"
#include "tests/assembly/assembly_fixture.h"

// One course with a carried piece, as the child sees it: the bowl to take from and the
// topping each drop leaves on puri1, puri3 and puri2.
struct SevCourse {
    const char* name;
    int firstStep;
    eng::Sprite* SevPuri::*bowl;
    eng::Sprite* SevPuri::*contents;
    std::array<eng::Sprite * SevPuri::*, 3> onPuri;
};

inline const SevCourse kSevCourses[] = {
    {"onion",
     SevStep::kOnionLeft,
     &SevPuri::onionBowl,
     &SevPuri::onionInBowl,
     {&SevPuri::puriOnion1, &SevPuri::puriOnion3, &SevPuri::puriOnion2}},
    {"tomato",
     SevStep::kTomatoLeft,
     &SevPuri::tomatoBowl,
     &SevPuri::tomatoInBowl,
     {&SevPuri::puriTomato1, &SevPuri::puriTomato3, &SevPuri::puriTomato2}},
    {"sev",
     Step::kSevLeft,
     &SevPuri::sevBowl,
     &SevPuri::sevInBowl,
     {&SevPuri::puriSev1, &SevPuri::puriSev3, &SevPuri::puriSev2}},
    {"coriander",
     Step::kCorianderLeft,
     &SevPuri::bhajiBowl,
     &SevPuri::bhajiInBowl,
     {&SevPuri::puriBhaji1, &SevPuri::puriBhaji3, &SevPuri::puriBhaji2}},
};

enum SevCourseIndex { kOnionCourse, kTomatoCourse, kSevCourse, kCorianderCourse };

// One chutney, as the child sees it: the steps the spoon answers at and what it fills.
struct SevChutney {
    const char* name;
    int dipStep;
    int SevPuri::*counter;
    eng::Sprite* SevPuri::*load;
    std::array<eng::Sprite * SevPuri::*, 3> onPuri;
};

inline const SevChutney kSevChutneys[] = {
    {"tamarind",
     SevStep::kTamarindDip,
     &SevPuri::imliSpoonState,
     &SevPuri::spoonImli,
     {&SevPuri::puriImli1, &SevPuri::puriImli3, &SevPuri::puriImli2}},
    {"garlic",
     SevStep::kGarlicDip,
     &SevPuri::garlicSpoonState,
     &SevPuri::spoonGarlic,
     {&SevPuri::puriGarlic1, &SevPuri::puriGarlic3, &SevPuri::puriGarlic2}},
    {"green",
     SevStep::kGreenDip,
     &SevPuri::greenSpoonState,
     &SevPuri::spoonGreen,
     {&SevPuri::puriGreen1, &SevPuri::puriGreen3, &SevPuri::puriGreen2}},
};

// The Sev Puri scene from its toppings on.
class SevTest : public AssemblyTest {
  protected:
    SevPuri& sev() { return static_cast<SevPuri&>(*scene); }
    eng::Sprite* puri(int drop) {
        eng::Sprite* const order[] = {sev().puri1, sev().puri3, sev().puri2};
        return order[drop];
    }

    // Straight to the toppings: once the opening has brought the first bowl, the scene is
    // handed the plate as the masala course leaves it (Show_Pani_Bowl called directly).
    void startToppings() {
        ASSERT_TRUE(untilStep(Step::kPourPotato));
        wait(3);
        sev().Show_Pani_Bowl();
    }

    void playTopping(const SevCourse& course) {
        for (int drop = 0; drop < 3; ++drop) {
            untilOffered(course.firstStep + drop);
            drag(sev().*course.bowl, puri(drop));
        }
    }

    // Dip, then deliver, for all three puris.
    void serveChutney(const SevChutney& chutney) {
        for (int turn = 0; turn < 3; ++turn) {
            untilOffered(chutney.dipStep);
            tapNode(sev().spoon);
            wait(1);
            tapNode(sev().spoon);
        }
    }

    // Everything from the onion up to (not including) the course `stop`.
    void playUpTo(int stop) {
        for (int course = kOnionCourse; course < stop; ++course) {
            playTopping(kSevCourses[course]);
            if (course == kTomatoCourse)
                for (const SevChutney& chutney : kSevChutneys) serveChutney(chutney);
        }
    }

    bool near(eng::Vec2 at, eng::Vec2 designPoint) const {
        const eng::Vec2 want = design(designPoint);
        return std::abs(at.x - want.x) < 0.5f && std::abs(at.y - want.y) < 0.5f;
    }
};

inline const Dish kSevOnly[] = {kDishes[2]};
