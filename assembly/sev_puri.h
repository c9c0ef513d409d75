#pragma once

#include <string>
#include <vector>

#include "assembly/assembly_scene.h"
#include "assembly/sev_steps.h"

namespace assembly {
struct ChutneyRow;
}

// The Sev Puri plate: masala, onion, tomato, three chutneys with a spoon, sev and coriander.
class SevPuri : public AssemblyScene {
  public:
    const char* className() const override { return "SevPuri"; }

    // Every picture the scene shows, and from which of its steps to which.
    static kit::ScenePictures pictures();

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

    // The dish's own course, after the mixing bowl has left, in the order of play.
    void Show_Pani_Bowl() override;
    void Puri_Hand_1();
    void Puri_Hand_2();
    void Puri_Hand_3();
    void Tomato_True();
    void Tomato_Hand_1();
    void Tomato_Hand_2();
    void Tomato_Hand_3();
    void Imli_Chatni_True();
    void Spoon_Hand();
    void Reset_Spoon();
    void Hide_Dahi_Bowl();
    void Spoon_Hand_2();
    void Reset_Spoon_2();
    void Hide_Garlic_Bowl();
    void Spoon_Hand_3();
    void Reset_Spoon_3();
    void Hide_Green_Bowl();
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
    void buildDishSprites() override;
    void markMasalaOn(int puri) override;
    bool touchDishStep() override;
    bool dragDishStep(eng::Vec2 point) override;

  private:
    // The three chutneys: one spoon, one routine over the chutney table.
    bool touchChutney();
    void hintChutney(const assembly::ChutneyRow& row);
    void dipChutney(const assembly::ChutneyRow& row);
    void deliverChutney(const assembly::ChutneyRow& row);
    void returnSpoon(const assembly::ChutneyRow& row);
    void endChutney(const assembly::ChutneyRow& row);
    void bringChutney(const assembly::ChutneyRow& row);
};
