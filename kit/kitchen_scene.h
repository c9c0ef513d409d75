#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "kit/frame_steps.h"
#include "kit/scene_layer.h"
#include "kit/scene_pictures.h"

namespace kit {

// The frame shared by the four kitchen scenes: menu bar, advertisement break, task pop-up,
// hint hand and next button, and the praise cycle. What differs between the scenes is given
// by the hooks and settings below, not by copies.
class KitchenScene : public SceneLayer {
  public:
    // Step machine: which object a touch-began may start, which drag a touch-moved drives.
    int stepIndex = FrameStep::kNone;
    int dragMode = FrameStep::kNone;
    int praiseIndex = 0;

    int menuOpen = 0;
    // The menu bar's four numbers, in design coordinates: slot k of the bar lies at
    // (originX + stepX * k, originY + stepY * k).
    enum MenuLayoutIndex : int { kMenuOriginX, kMenuOriginY, kMenuStepX, kMenuStepY };
    using MenuLayout = std::array<int, 4>;
    static constexpr MenuLayout kMenuBarLayout = {70, 570, 90, 0};
    MenuLayout menuLayout = kMenuBarLayout;
    eng::Sprite* settingButton = nullptr;
    eng::Sprite* backButton = nullptr;
    eng::Sprite* musicButton = nullptr;
    eng::Sprite* likeButton = nullptr;
    eng::Sprite* shareButton = nullptr;
    eng::Sprite* nextButtonStill = nullptr;
    eng::Sprite* nextButton = nullptr;
    eng::Sprite* taskDim = nullptr;
    eng::Sprite* taskBoard = nullptr;
    eng::Label* taskLabel = nullptr;
    eng::Sprite* hintHand = nullptr;
    eng::Sprite* loadingBackdrop = nullptr;
    eng::Sprite* loadingTitle = nullptr;
    int adsShown = 0;
    // Follows the finger during a drag, invisible; its box is what meets a drop target.
    eng::Sprite* dragProbe = nullptr;

    void RandomSound();
    void Ads_LoadingCall();
    void MenuAnimation();
    void HandMoveCall();
    void Show_Next();
    void InstructionCall();

    // The scene's opening line-up, called when the advertisement break ends.
    virtual void CallAllItem() = 0;
    // What follows the delayed pop-up (in PlayArea and PaniPuri).
    virtual void InstructionCallAfter() {}
    // What follows the "Tap to Eat..." pop-up (the assembly scenes, at FrameStep::kTapToEat).
    virtual void Eat_Puri() {}

    // The pictures of the frame every kitchen scene shows, both music buttons included, for
    // the scenes' own inventories to add to.
    static ScenePictures framePictures();

  protected:
    // The common beginning of a kitchen scene's build: the kit, then praiseIndex.
    bool initKitchen();

    // Frame pieces, built by each scene at the place its inventory gives.
    void buildNextButtons();  // nextButtonStill, then nextButton (pulsing)
    void buildTaskPopup();    // taskDim, taskBoard, taskLabel
    // taskLabel sized to lie inside the board's frame, whatever its text.
    void fitTaskText();
    void buildHintHand();
    // The menu bar and the advertisement overlay, last of every build; calls Ads_LoadingCall.
    void buildMenuBarAndOverlay();

    // The menu-bar tests at the start of TouchOnSprite; true when a button was hit.
    bool TouchOnMenu();

    // Taking hold of a tool and carrying it, the same in every kitchen scene.
    bool touched(const eng::Node* node) const;  // touchPoint lies in the node's box
    // The pick-up answer: the hint hand goes, the pick-up sound plays, the drag is armed.
    void pickUp(int mode);
    // Puts `dragged` under the finger (its anchor `held` away from it) and the probe on the
    // finger; true when the probe meets `target`.
    bool follow(eng::Node* dragged, eng::Vec2 point, const eng::Node* target, eng::Vec2 held = {});
    // Puts `dragged` under the finger; true when its own box meets `target`.
    bool followByOwnBox(eng::Node* dragged, eng::Vec2 point, const eng::Node* target);
    // Puts a piece that travels with the dragged one (a bowl's front layer) under the finger.
    void carry(eng::Node* piece, eng::Vec2 point);
    void parkProbe(eng::Vec2 at);

    // Starts the hint hand of the step on offer by `run`, and keeps `run` with the step: a
    // carried piece that goes home offers its step again, and its hint hand runs again.
    void offerHint(std::function<void()> run);

    // A carry that ends over the menu bar, lifted, cancelled or sent to the background: see
    // returnFromMenuBar.
    void onTouchEnded(const std::vector<eng::Touch>& touches) override;
    void onTouchCancelled(const std::vector<eng::Touch>& touches) override;
    void onEnterBackground() override;

    // Differences between the scenes.
    virtual bool requestsInterstitial() const { return true; }  // false in DahiPuri
    // The pop-up of the current step: text and form, or false when there is none.
    struct Instruction {
        const char* text = nullptr;
        bool delayed = false;          // delayed form runs InstructionCallAfter, immediate Eat_Puri
        const char* speech = nullptr;  // the text said aloud, for children who cannot read
    };
    virtual bool instructionFor(int step, Instruction& out) const {
        (void)step, (void)out;
        return false;
    }

  private:
    // What a drag has moved since its pick-up, and from where.
    struct Carried {
        eng::Node* piece;
        eng::Vec2 from;
    };

    // A piece left over the menu bar would lie under buttons that are tested first, so a
    // touch on it would open the bar instead: it goes back to where it was picked up, its
    // drag still armed, and its step is offered again as when it opened. Left over the bar
    // means the finger, or a carried piece's anchor, ends there (a piece held away from its
    // anchor, the ladle, lies under the finger), whether the finger is lifted, the touch is
    // cancelled (a system gesture, a call) or the game goes to the background mid-carry.
    // Nothing else in the game reacts to the end of a touch.
    void returnFromMenuBar(eng::Vec2 released);
    bool overMenuBar(eng::Vec2 at) const;
    eng::Vec2 anchorInLayer(const eng::Node& piece) const;

    std::vector<Carried> carried_;
    eng::Vec2 finger_;  // where the carry last had the finger
    // The hint hand of the step on offer, and that step.
    std::function<void()> hint_;
    int hintStep_ = FrameStep::kNone;

    // The hops of the bar's four items (back, music, like, share) while they run.
    eng::Action* menuHops_[4] = {};

    void toggleMusic();
    // The music button's picture for the "SoundOn" setting as it stands.
    static const char* musicPicture();
    void pressPulse(eng::Sprite* button);
    eng::Vec2 menuSlot(int k) const;
};

}  // namespace kit
