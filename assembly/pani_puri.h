#pragma once

#include "assembly/assembly_scene.h"

// The Pani Puri plate: masala, a flavoured water of the child's choice, onion and coriander.
class PaniPuri : public AssemblyScene {
  public:
    const char* className() const override { return "PaniPuri"; }

    // The dish's own sprites, in build order.
    eng::Sprite* paniBowl1 = nullptr;
    eng::Sprite* paniInBowl1 = nullptr;
    eng::Sprite* paniBowlFront1 = nullptr;
    eng::Sprite* paniBowl2 = nullptr;
    eng::Sprite* paniInBowl2 = nullptr;
    eng::Sprite* paniBowlFront2 = nullptr;
    eng::Sprite* paniBowl3 = nullptr;
    eng::Sprite* paniInBowl3 = nullptr;
    eng::Sprite* paniBowlFront3 = nullptr;
    eng::Sprite* resetButton = nullptr;
    eng::Sprite* spoonPani = nullptr;

    // The water phase: the chosen bowl (0 none yet), and the next puri to fill, to dip for
    // and to point at (1, 2, 3, then 333).
    int paniFlavour = 0;
    int fillPuriIndex = 1;
    int dipIndex = 1;
    int hintPuriIndex = 0;

    // A menu hit skips only the step branches: the reset button and eating still follow.
    void TouchOnSprite() override;

  protected:
    const assembly::DishValues& dish() const override;
    void buildDishSprites() override;
    bool instructionFor(int step, Instruction& out) const override;
};
