#pragma once

#include <string>
#include <vector>

#include "assembly/assembly_scene.h"
#include "assembly/pani_steps.h"

// The Pani Puri plate: masala, a flavoured water of the child's choice, onion and coriander.
class PaniPuri : public AssemblyScene {
  public:
    const char* className() const override { return "PaniPuri"; }

    // Every picture the scene shows, and from which of its steps to which.
    static kit::ScenePictures pictures();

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

    // The flavoured water, in the order of play; Show_Pani_Bowl is also the reset button's
    // restart.
    void Show_Pani_Bowl() override;
    void InstructionCallAfter() override;
    void Show_Spoon();
    void Spoon_Hand();
    void Reset_Spoon();
    void Hide_Water_Bowl(float);
    void Show_Onino();
    // The onion and coriander toppings.
    void Puri_Hand_1();
    void Puri_Hand_2();
    void Puri_Hand_3();
    void Bhaji_Tool_True();
    void Bhaji_Hand_1();
    void Bhaji_Hand_2();
    void Bhaji_Hand_3();

  protected:
    const assembly::DishValues& dish() const override;
    std::vector<assembly::PlatePiece> plateOf(int puri) const override;
    void buildDishSprites() override;
    bool instructionFor(int step, Instruction& out) const override;
    bool touchDishStep() override;
    bool dragDishStep(eng::Vec2 point) override;

  private:
    // The water phase's touches: the choice of a bowl, the dip and the pour of the spoon.
    bool touchWaterStep();
    void chooseFlavour(int flavour);
    void dipSpoon();
    void pourWater();
};
