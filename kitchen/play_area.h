#pragma once

#include <string>
#include <vector>

#include "engine/grid_container.h"
#include "kit/kitchen_scene.h"
#include "kitchen/kitchen_steps.h"

namespace kitchen {
struct PowderRow;
struct BallRow;
struct FryRow;
struct HintRow;
}  // namespace kitchen

// The puri kitchen: dough, rolling and frying, then the hand-off to the chosen dish.
class PlayArea : public kit::KitchenScene {
  public:
    const char* className() const override { return "PlayArea"; }

    // Every picture the scene shows, and from which of its steps to which.
    static kit::ScenePictures pictures();

    // Members in the order of the scene's inventory; all point into the layer's child list.
    eng::Sprite* background = nullptr;
    eng::Sprite* table = nullptr;
    eng::Sprite* flourBag = nullptr;
    eng::Sprite* saltShaker = nullptr;
    eng::Sprite* deskCup = nullptr;
    eng::Sprite* sujiBag = nullptr;
    eng::Sprite* mixBowl = nullptr;
    eng::Sprite* mixBowlFront = nullptr;
    eng::Sprite* waterInBowl = nullptr;
    eng::Sprite* flourInBowl = nullptr;
    eng::Sprite* saltInBowl = nullptr;
    eng::Sprite* sujiInBowl = nullptr;
    eng::Sprite* dropZone = nullptr;
    eng::Sprite* waterCupWater = nullptr;
    eng::Sprite* waterStream = nullptr;
    eng::Sprite* waterCupFront = nullptr;
    eng::Sprite* waterCupBack = nullptr;
    eng::Sprite* panDropZone = nullptr;
    eng::Sprite* mixTool = nullptr;
    eng::Sprite* mixFrame = nullptr;
    eng::Sprite* rollingBoard = nullptr;
    eng::Sprite* roller = nullptr;
    eng::Sprite* doughBall = nullptr;
    eng::Sprite* puriDish = nullptr;
    eng::Sprite* puri1 = nullptr;
    eng::Sprite* puri2 = nullptr;
    eng::Sprite* puri3 = nullptr;
    eng::Sprite* stove = nullptr;
    eng::Sprite* stoveKnob = nullptr;
    eng::Sprite* stoveFlame = nullptr;
    eng::Sprite* stoveKnobPanel = nullptr;
    eng::Sprite* panBack = nullptr;
    eng::Sprite* panFront = nullptr;
    eng::GridContainer* oilWavesContainer = nullptr;
    eng::Sprite* panOilWaves = nullptr;
    eng::Sprite* panOil = nullptr;
    eng::Sprite* oilBottle = nullptr;
    eng::Sprite* oilStream = nullptr;
    eng::Sprite* knobDim = nullptr;
    int timerSeconds = 10;
    int timerMinutes = 0;
    eng::Label* timerLabel = nullptr;
    eng::Sprite* timerClock = nullptr;
    eng::Sprite* bubble1 = nullptr;
    eng::Sprite* bubble2 = nullptr;
    eng::Sprite* bubble3 = nullptr;
    int puri1Out = 1;
    int puri2Out = 1;
    int puri3Out = 1;
    eng::Sprite* fryToolBack = nullptr;
    eng::Sprite* fryToolFront = nullptr;
    // Where the ladle's anchor lies from the finger that took it: it is carried as held.
    eng::Vec2 ladleHold;

    // Line-up, pop-up follow-up and touch dispatch.
    void CallAllItem() override;
    void InstructionCallAfter() override;
    void TouchOnSprite() override;
    void onTouchMoved(const std::vector<eng::Touch>& touches) override;

    // Dough.
    void Flour_Tool_True();
    void FlourReset();
    void Salt_Tool_True();
    void SaltReset();
    void SaltPartclHide();
    void Suji_Tool_True();
    void Suji_Reset();
    void Water_Tool_True();
    void WaterFinish();
    void Mix_Tool_True();
    void Mix_Cmplt(float);

    // Rolling and cutting.
    void Rolling_Bord_True();
    void HandMoveCall_2();
    void Rolling_Hand();
    void Rolling_Hand_2(float);
    void Rolling_Hand_3(float);
    void Rolling_Hand_4(float);
    void Rolling_Move(float);
    void Stop_Rolling();
    void Stop_Rolling_2();
    void Stop_Rolling_3();
    void Show_Golla_Dish();
    void Golla_Dish_Hand();
    void Golla_Dish_Hand_2();
    void Golla_Dish_Hand_3();
    void Show_Next_2();

    // Frying and hand-off.
    void Stav_True();
    void Start_Stov();
    void ShowPanOil(float);
    void HideOilBotto(float);
    void Stove_Btn_true();
    void Stove_Btn_true_2();
    void TimerCall(float);
    void Stove_Fire_Anim();
    void Stove_Fire_Anim_2();
    void Oil_Chang();
    void Oil_Chang_2(float);
    void Oil_Chang_3(float);
    void Put_Puri(float);
    void Put_Puri_Hand();
    void Chang_Puri_On_Bowl_1();
    void Chang_Puri_On_Bowl_2();
    void Chang_Puri_On_Bowl_3();
    void Show_Second_Puri(float);
    void Show_Third_Puri(float);
    void Show_Fourth_Puri(float);
    void Puri_Tool_True(float);
    void Puri_Tool_Hand();
    void Complt_Puri_Move_OnDish(float);
    void Fry_Tool_Rotate(float);
    void Go_Decoration();
    void GoNextScreen();

  protected:
    bool init() override;
    bool instructionFor(int step, Instruction& out) const override;

  private:
    void buildOilWaves();

    // Shared mechanics.
    void runHint(const kitchen::HintRow& row);
    void tapNextButton();
    // The next button of steps 19 and 30: shown with a further pulse on top of its own.
    void showPulsingNext(int step);
    // Window widths that take the alternative pouring and hint places.
    bool specialWidth() const;

    // Step branches of a touch-began and a touch-moved.
    bool touchDough();
    bool touchRolling();
    bool touchFrying();
    bool dragDough(eng::Vec2 p);
    bool dragRolling(eng::Vec2 p);
    bool dragFrying(eng::Vec2 p);

    // One routine per kind of near-identical step, driven by its table row.
    void offerPowder(const kitchen::PowderRow& row);
    void pourPowder(const kitchen::PowderRow& row);
    void resetPowder(const kitchen::PowderRow& row);
    void pourWater();
    void startMixing();
    void takeBall(const kitchen::BallRow& row);
    void landBall(const kitchen::BallRow& row);
    void landPin();
    void startRolling(const kitchen::BallRow& row);
    void stopRolling(const kitchen::BallRow& row);
    void showRollingHand(const kitchen::BallRow& row);
    void showDishHand(const kitchen::BallRow& row);
    void landFlatPuri(const kitchen::BallRow& row);
    void setUpRolling();
    void clearTable();
    void pickRawPuri();
    void slidePuri(const kitchen::FryRow& row);
    void landPuri(const kitchen::FryRow& row);
    void openKnob();
    void fireOn();
    void fireOff();
    void pourOil();
    void liftPuris();
    void carryPuris();
    void leaveKitchen();
    void setAllPuriImages(const char* file);
    void hideBubbles();
    eng::Vec2 oilPourPlace() const;
};
