#pragma once

#include <string>
#include <vector>

#include "kit/scene_layer.h"

// The first screen: the title over the backdrop for a moment, then the main menu.
class LoadingScreen : public kit::SceneLayer {
  public:
    const char* className() const override { return "LoadingScreen"; }

    // Every picture the scene shows, from its build to its last step, decoded together when
    // the scene is switched to.
    static std::vector<std::string> pictures();

    eng::Sprite* background = nullptr;
    eng::Sprite* title = nullptr;

    // The screen's timer: on to the main menu.
    void CallMainMenu(float);

  protected:
    bool init() override;
};
