#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "assembly/assembly_steps.h"
#include "engine/action.h"
#include "kit/kitchen_scene.h"

namespace eng {
class RenderTexture;
}

namespace assembly {
struct PourRow;
struct SpoonfulRow;
struct MasalaRow;
struct DishValues;
struct PlatePiece;
template <class Scene>
struct ToppingCourse;
}  // namespace assembly

// What the three assembly scenes share: the skeleton of their build, the step and drag
// state, the touch pipeline and the filling-and-mixing course up to the masala on the puris.
// Each dish adds its own sprites, its values (assembly::DishValues) and, after the mixing bowl
// has left, its own course through the hooks below.
class AssemblyScene : public kit::KitchenScene {
  public:
    // The pictures the three dishes share: the frame's, the filling's and the eating's; each
    // dish adds its own, with its play order.
    static kit::ScenePictures sharedPictures();

    // The skeleton, in build order; all point into the layer's child list.
    eng::Sprite* background = nullptr;
    eng::Sprite* table = nullptr;
    eng::Sprite* mixBowl = nullptr;
    eng::Sprite* mixBowlFront = nullptr;
    eng::Sprite* alooBowl = nullptr;
    eng::Sprite* alooInBowl = nullptr;
    eng::Sprite* alooBowlFront = nullptr;
    eng::Sprite* alooInMix = nullptr;
    eng::Sprite* fallingPieces[5] = {};
    eng::Sprite* chanaBowl = nullptr;
    eng::Sprite* chanaInBowl = nullptr;
    eng::Sprite* chanaBowlFront = nullptr;
    eng::Sprite* chanaInMix = nullptr;
    eng::Sprite* onionBowl = nullptr;
    eng::Sprite* onionInBowl = nullptr;
    eng::Sprite* onionBowlFront = nullptr;
    eng::Sprite* onionInMix = nullptr;
    eng::Sprite* tomatoBowl = nullptr;
    eng::Sprite* tomatoInBowl = nullptr;
    eng::Sprite* tomatoBowlFront = nullptr;
    eng::Sprite* tomatoInMix = nullptr;
    eng::Sprite* pourSpoon = nullptr;
    eng::Sprite* pourSpoonLoad = nullptr;
    eng::Sprite* saltInMix = nullptr;
    eng::Sprite* bhajiBowl = nullptr;
    eng::Sprite* bhajiInBowl = nullptr;
    eng::Sprite* bhajiBowlFront = nullptr;
    eng::Sprite* bhajiInMix = nullptr;
    eng::Sprite* mixTool = nullptr;
    eng::Sprite* mixFrame = nullptr;
    eng::Sprite* puriDish = nullptr;
    eng::Sprite* puri1 = nullptr;
    eng::Sprite* puri2 = nullptr;
    eng::Sprite* puri3 = nullptr;
    eng::Sprite* masalaPortion = nullptr;

    // Toppings that more than one dish puts on its puris. Built by the dishes that use them
    // (at the place their inventory gives); null in the others.
    eng::Sprite* spoon = nullptr;
    eng::Sprite* onionPiece = nullptr;
    eng::Sprite* puriOnion1 = nullptr;
    eng::Sprite* puriOnion2 = nullptr;
    eng::Sprite* puriOnion3 = nullptr;
    eng::Sprite* sevBowl = nullptr;
    eng::Sprite* sevInBowl = nullptr;
    eng::Sprite* sevPiece = nullptr;
    eng::Sprite* puriSev1 = nullptr;
    eng::Sprite* puriSev2 = nullptr;
    eng::Sprite* puriSev3 = nullptr;
    eng::Sprite* bhajiPiece = nullptr;
    eng::Sprite* puriBhaji1 = nullptr;
    eng::Sprite* puriBhaji2 = nullptr;
    eng::Sprite* puriBhaji3 = nullptr;

    // The skeleton's tail: targets, eating and the salt shaker.
    eng::Sprite* dropZone = nullptr;
    eng::Sprite* biteBrush = nullptr;
    eng::RenderTexture* eatCanvas = nullptr;
    std::vector<eng::Sprite*> biteSpots;
    eng::Sprite* eatAgainButton = nullptr;
    eng::Sprite* saltShaker = nullptr;

    // 1 once that puri has been eaten in the current pass.
    int eatenPuri1 = 0;
    int eatenPuri2 = 0;
    int eatenPuri3 = 0;

    // The filling course, in the order of play.
    void CallAllItem() override;
    void Aaloo_Bowl_Reset();
    void Chana_Tool_true();
    void Chana_Bowl_Reset();
    void Onion_Tool_true();
    void Onion_Bowl_Reset();
    void Tomate_Tool_true();
    void Tomate_Bowl_Reset_2();
    void Tomate_Bowl_Reset();
    void Salt_Tool_True();
    void SaltReset();
    void SaltPartclHide();
    void Bhaji_Tool_true();
    void Bhaji_Bowl_Reset();
    void Singl_Part_Reset();
    void Mix_Tool_True();
    void Mix_Anim(float);
    void Mix_Cmplt(float);
    void Masala_Hand();
    void Masala_Hand_2();
    void Masala_Hand_3();
    void Main_Bowl_Hide();
    // The dish's own course after the mixing bowl has left.
    virtual void Show_Pani_Bowl() {}
    // The end of every dish's course: the coriander bowl leaves and the plate asks to be
    // eaten.
    void Bhaji_Tool_Hide();

    // Eating the served plate: by tap (steps 50, 51) and bite by bite (steps 39, 40).
    void Eat_Puri() override;
    void Eat_Puri_Again(float);
    void CaptureState();
    void drawBrush();

    void TouchOnSprite() override;
    void onTouchMoved(const std::vector<eng::Touch>& touches) override;

  protected:
    bool init() override;
    bool instructionFor(int step, Instruction& out) const override;

    // What the dish is: its values and its own sprites, built between the dish and the next
    // buttons.
    virtual const assembly::DishValues& dish() const = 0;
    virtual void buildDishSprites() = 0;

    // Step branches of a touch-began: the shared course, then the dish's own steps, then
    // eating. Each returns true when the step number is its own (hit or miss).
    bool touchStepBranch();
    bool touchFillingStep();
    virtual bool touchDishStep() { return false; }
    virtual bool touchEatStep();
    // Drag branches of a touch-moved, chosen by dragMode; true when the mode is their own.
    bool dragFillingStep(eng::Vec2 point);
    virtual bool dragDishStep(eng::Vec2 point) {
        (void)point;
        return false;
    }

    // The masala has just landed on puri number `puri` (1..3): the puri shows it.
    virtual void markMasalaOn(int puri);

    // What the dish serves: the sprites of puri `puri` (1..3, or 0 for all three), kind by
    // kind, with the scales eat-again gives back.
    virtual std::vector<assembly::PlatePiece> plateOf(int puri) const = 0;
    // Whether the plate can also be eaten bite by bite.
    virtual bool eatsByBite() const { return true; }

    // Shared mechanics for the dishes' courses.
    // Sets a carried piece down on a puri at `puriPoint`; it shrinks away, goes home and grows
    // back, then runs `after`. Both points are design coordinates.
    void putOnPuri(eng::Sprite* piece, eng::Vec2 puriPoint, eng::Vec2 home,
                   std::vector<eng::ActionPtr> after);
    // Starts the hint hand looping for ever from `from` to `to` (design points) and back,
    // taking `out` and `back` seconds.
    void loopHint(eng::Vec2 from, eng::Vec2 to, double out, double back);
    // The end of a course: star burst at `burst` (design), sparkle and praise, then `next`
    // (null: nothing more).
    std::vector<eng::ActionPtr> celebrate(eng::Vec2 burst, void (AssemblyScene::*next)());
    eng::Sprite* puriNumber(int puri) const;

    // The topping courses: a piece carried from a bowl onto each puri in turn, one routine over
    // the dish's course table (assembly/topping_course.h). `drop` counts 0, 1, 2.
    template <class Scene>
    void openTopping(const assembly::ToppingCourse<Scene>& course, int drop);
    template <class Scene, std::size_t N>
    bool touchTopping(const assembly::ToppingCourse<Scene> (&courses)[N]);
    template <class Scene, std::size_t N>
    bool dragTopping(eng::Vec2 point, const assembly::ToppingCourse<Scene> (&courses)[N]);
    // A bowl comes in from the left edge to `rest` (design) after `wait` seconds, its contents
    // full again; then the last layer to arrive runs `then`. `front` and `contents` may be null.
    void bringToppingBowl(eng::Sprite* bowl, eng::Sprite* front, eng::Sprite* contents, double wait,
                          eng::Vec2 rest, std::function<void()> then);
    // A bowl leaves to `to` (design); `front` may be null, `then` follows the front layer.
    void sendToppingBowlAway(eng::Sprite* bowl, eng::Sprite* front, eng::Vec2 to, double seconds,
                             double wait = 0, std::function<void()> then = {});

  private:
    void buildSkeletonHead();
    void buildSkeletonTail();
    void buildBiteSpots();

    void openBowl(const assembly::PourRow& row);
    void pourBowl(const assembly::PourRow& row);
    void resetBowl(const assembly::PourRow& row);
    void pourSpoonful(const assembly::SpoonfulRow& row);
    void pourSalt();
    void startMixing();
    void tapNextButton();
    void openMasala(const assembly::MasalaRow& row);
    void dropMasala(const assembly::MasalaRow& row);
    void eatByTap();
    void serveAgain();
    void eatByBite();
    void biteAgain();
    void bringEatAgainButton();
    void parkEatAgainButton();
    void openToppingStep(int step, int drop);
    void pickToppingUp(int step, int drop, eng::Sprite* piece, eng::Sprite* contents);
    void dropTopping(eng::Sprite* piece, eng::Vec2 setDown, eng::Sprite* onPuri,
                     std::vector<eng::ActionPtr> after);
};
