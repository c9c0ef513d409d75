#pragma once

#include <string>
#include <vector>

#include "engine/grid_container.h"
#include "kit/scene_layer.h"

// The title screen: the cook slides in, the plates glide onto the table, the title waves and
// the play button rises. Play leads to the dish choice; like and more reach the app's store
// pages.
class MainMenu : public kit::SceneLayer {
  public:
    const char* className() const override { return "MainMenu"; }

    // Every picture the scene shows, and from which of its steps to which.
    static kit::ScenePictures pictures();

    eng::Sprite* background = nullptr;
    eng::Sprite* character = nullptr;
    eng::Sprite* table = nullptr;
    eng::Sprite* leftPlate = nullptr;
    eng::Sprite* rightPlate = nullptr;
    eng::Sprite* playButton = nullptr;
    eng::Sprite* moreButton = nullptr;
    eng::Sprite* likeButton = nullptr;
    eng::GridContainer* titleWaves = nullptr;
    eng::Sprite* title = nullptr;
    eng::ParticleSystem* bubblesRight = nullptr;
    eng::ParticleSystem* bubblesLeft = nullptr;

    // The opening animation's timers.
    void LoadBtn_1(float);
    void LoadBtn_2(float);
    // The end of the play button's press: on to the dish choice.
    void BubbleAdd();
    void TouchOnSprite() override;

  protected:
    bool init() override;

  private:
    void buildTitle();
    void buildBubbles();
    void pulse(eng::Sprite* button);
    void playPressed();
    void burstAt(eng::Vec2 at);
};
