#pragma once

#include <string>
#include <vector>

#include "assembly/assembly_scene.h"
#include "assembly/dahi_steps.h"

// The Dahi Puri plate: masala, a spoonful of curd on each puri, sev and coriander.
class DahiPuri : public AssemblyScene {
  public:
    const char* className() const override { return "DahiPuri"; }

    // Every picture the scene shows, and from which of its steps to which.
    static kit::ScenePictures pictures();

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

    // The dish's own course, after the mixing bowl has left, in the order of play.
    void Show_Pani_Bowl() override;
    void Spoon_Hand();
    void Reset_Spoon();
    void Hide_Dahi_Bowl();
    void Sev_Tool_True();
    void Sev_Hand_1();
    void Sev_Hand_2();
    void Sev_Hand_3();
    void Bhaji_Tool_True();
    void Bhaji_Hand_1();
    void Bhaji_Hand_2();
    void Bhaji_Hand_3();

  protected:
    const assembly::DishValues& dish() const override;
    std::vector<assembly::PlatePiece> plateOf(int puri) const override;
    bool eatsByBite() const override { return false; }
    void buildDishSprites() override;
    bool requestsInterstitial() const override { return false; }
    bool touchDishStep() override;
    bool dragDishStep(eng::Vec2 point) override;

  private:
    // The curd: two taps on the spoon per puri, a dip and a pour.
    bool touchCurd();
    void dipCurd();
    void pourCurd();
};
