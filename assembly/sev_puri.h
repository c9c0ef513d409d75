#pragma once

#include "assembly/assembly_scene.h"

// The Sev Puri plate: masala, onion, tomato, three chutneys with a spoon, sev and coriander.
class SevPuri : public AssemblyScene {
  public:
    const char* className() const override { return "SevPuri"; }

    // The dish's own sprites, in build order.
    eng::Sprite* puriMasala1 = nullptr;
    eng::Sprite* puriMasala2 = nullptr;
    eng::Sprite* puriMasala3 = nullptr;
    eng::Sprite* tomatoPiece = nullptr;
    eng::Sprite* puriTomato1 = nullptr;
    eng::Sprite* puriTomato2 = nullptr;
    eng::Sprite* puriTomato3 = nullptr;
    eng::Sprite* imliBowl = nullptr;
    eng::Sprite* imliInBowl = nullptr;
    eng::Sprite* imliBowlFront = nullptr;
    eng::Sprite* puriImli1 = nullptr;
    eng::Sprite* puriImli2 = nullptr;
    eng::Sprite* puriImli3 = nullptr;
    eng::Sprite* spoonImli = nullptr;
    eng::Sprite* garlicBowl = nullptr;
    eng::Sprite* garlicInBowl = nullptr;
    eng::Sprite* garlicBowlFront = nullptr;
    eng::Sprite* puriGarlic1 = nullptr;
    eng::Sprite* puriGarlic2 = nullptr;
    eng::Sprite* puriGarlic3 = nullptr;
    eng::Sprite* spoonGarlic = nullptr;
    eng::Sprite* greenBowl = nullptr;
    eng::Sprite* greenInBowl = nullptr;
    eng::Sprite* greenBowlFront = nullptr;
    eng::Sprite* puriGreen1 = nullptr;
    eng::Sprite* puriGreen2 = nullptr;
    eng::Sprite* puriGreen3 = nullptr;
    eng::Sprite* spoonGreen = nullptr;

    // Turn counter of each chutney spoon: 1, 2, 3, then 333.
    int imliSpoonState = 0;
    int garlicSpoonState = 0;
    int greenSpoonState = 0;

  protected:
    const assembly::DishValues& dish() const override;
    void buildDishSprites() override;
    void markMasalaOn(int puri) override;
};
