#pragma once

#include <string>
#include <vector>

#include "kit/scene_layer.h"

namespace screens {
struct DishButtonRow;
}

// The dish choice: three dish buttons slide in; touching one records the dish and opens the
// puri kitchen. The back button returns to the main menu.
class LevelScreen : public kit::SceneLayer {
  public:
    const char* className() const override { return "LevelScreen"; }

    // Every picture the scene shows, and from which of its steps to which.
    static kit::ScenePictures pictures();

    eng::Sprite* background = nullptr;
    eng::Sprite* dishButton1 = nullptr;
    eng::Sprite* dishButton2 = nullptr;
    eng::Sprite* dishButton3 = nullptr;
    eng::Sprite* backButton = nullptr;

    // The opening animation's timers.
    void Load_Btn(float);
    void Load_Btn_1(float);
    void Load_Btn_2(float);
    // The ends of the dish buttons' presses: on to the kitchen.
    void Go_Level_1();
    void Go_Level_2();
    void Go_Level_3();
    void TouchOnSprite() override;

  protected:
    bool init() override;

  private:
    void dishPressed(const screens::DishButtonRow& row);
};
