#pragma once

#include "assembly/assembly_scene.h"

// The Dahi Puri plate: masala, a spoonful of curd on each puri, sev and coriander.
class DahiPuri : public AssemblyScene {
  public:
    const char* className() const override { return "DahiPuri"; }

    // The dish's own sprites, in build order.
    eng::Sprite* puriDahi1 = nullptr;
    eng::Sprite* puriDahi3 = nullptr;
    eng::Sprite* puriDahi2 = nullptr;
    eng::Sprite* dahiBowl = nullptr;
    eng::Sprite* dahiInBowl = nullptr;
    eng::Sprite* dahiBowlFront = nullptr;
    eng::Sprite* spoonDahi = nullptr;

    // The puri the next spoonful of curd goes to: 1, 2, 3, then 333.
    int dahiPuriIndex = 0;

  protected:
    const assembly::DishValues& dish() const override;
    void buildDishSprites() override;
    bool requestsInterstitial() const override { return false; }
};
