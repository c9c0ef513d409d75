#pragma once

#include <string>
#include <vector>

#include "kit/scene_layer.h"

// The first screen: the title over the backdrop for a moment, then the main menu.
class LoadingScreen : public kit::SceneLayer {
  public:
    const char* className() const override { return "LoadingScreen"; }

    // Every picture the scene shows, and from which of its steps to which.
    static kit::ScenePictures pictures();

    eng::Sprite* background = nullptr;
    eng::Sprite* title = nullptr;

    // The screen's timer: on to the main menu.
    void CallMainMenu(float);

  protected:
    bool init() override;
};
