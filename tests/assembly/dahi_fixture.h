#pragma once

#include "assembly/dahi_puri.h"
#include "tests/assembly/assembly_fixture.h"

// The Dahi Puri scene in a window lower than the design (minScale 0.75), so that a scale meant
// as absolute shows apart from one multiplied by minScale.
class DahiTest : public AssemblyTest {
  protected:
    DahiTest() { window = {1136, 480}; }

    DahiPuri& dahi() { return static_cast<DahiPuri&>(*scene); }

    // Straight to the curd: once the opening is over, the course starts as the mixing bowl's
    // exit would start it, and the spoon slides in.
    void reachCurd() {
        ASSERT_TRUE(untilStep(Step::kPourPotato));
        dahi().Show_Pani_Bowl();
        waitUntil(now() + 2.2_s + 2_frames);
    }
    eng::Ticks tapSpoon() { return tapNode(dahi().spoon); }
    // One round: the dip, the curd settling in the spoon, the pour; back when the spoon is.
    void serveCurd() {
        tapSpoon();
        waitUntil(now() + 1_s + 2_frames);
        tapSpoon();
        ASSERT_TRUE(runUntil([&] { return dahi().stepIndex != DahiStep::kCurdPour; }, 5));
    }
};

inline const Dish kDahiPuriDish = kDishes[1];
