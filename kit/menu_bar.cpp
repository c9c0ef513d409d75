#include "bridge/interface_jni.h"
#include "engine/actions.h"
#include "engine/engine.h"
#include "kit/background_music.h"
#include "kit/kitchen_scene.h"
#include "kit/scene_manager.h"

namespace kit {

namespace {
constexpr double kHop = 0.3;
constexpr const char* kClickSound = "PlayButton.mp3";
constexpr const char* kMusicOnPicture = "BT_On_Music.png";
constexpr const char* kMusicOffPicture = "BT_Off_Music.png";

// One menu item's way through the bar: the slots it hops to, after a pause. Rows in the
// order back, music, like, share.
struct MenuHops {
    double pause;
    int slots[5];
    // Entries of slots in use; the rest are zero, which is itself a real slot, so a loop must stop
    // at count.
    int count;
};
// Opening: each item fans out to its own slot, the share button last of all.
constexpr MenuHops kOpening[4] = {
    {0.0, {1}, 1},
    {0.0, {1, 2}, 2},
    {0.0, {1, 2, 3}, 3},
    {0.0, {1, 2, 3, 4}, 4},
};
// Closing: the outermost item sets off first and all four are home together.
constexpr MenuHops kClosing[4] = {
    {0.9, {1, 0}, 2},
    {0.6, {2, 1, 0}, 3},
    {0.3, {3, 2, 1, 0}, 4},
    {0.0, {4, 3, 2, 1, 0}, 5},
};
}  // namespace

void KitchenScene::MenuAnimation() {
    TouchEnable(false);
    settingButton->setPosition(menuSlot(0));
    const bool opening = menuOpen == 0;
    if (opening) {
        menuOpen = 1;
        pressPulse(settingButton);
    } else {
        menuOpen = 0;
    }
    const MenuHops* hops = opening ? kOpening : kClosing;
    eng::Sprite* items[4] = {backButton, musicButton, likeButton, shareButton};
    for (int i = 0; i < 4; ++i) {
        // A step of the scene may give touch back while the bar moves: set moving again, the
        // bar sets off from where it is drawn, and only this animation gives touch back, so
        // that the bar ends as menuOpen says.
        if (menuHops_[i]) items[i]->stopAction(menuHops_[i]);
        std::vector<eng::ActionPtr> steps;
        if (hops[i].pause > 0) steps.push_back(eng::delay(hops[i].pause));
        for (int h = 0; h < hops[i].count; ++h)
            steps.push_back(eng::moveTo(kHop, menuSlot(hops[i].slots[h])));
        // The share button travels furthest: touch comes back when it arrives.
        if (items[i] == shareButton) steps.push_back(eng::call([this] { TouchEnable(true); }));
        steps.push_back(eng::call([this, i] { menuHops_[i] = nullptr; }));
        menuHops_[i] = items[i]->runAction(eng::sequence(std::move(steps)));
    }
}

bool KitchenScene::TouchOnMenu() {
    auto hit = [this](const eng::Sprite* button) {
        return button->boundingBox().contains(touchPoint);
    };
    // Tested first because the closed bar keeps all four items in this same place, so a tap there
    // must open it.
    if (hit(settingButton)) {
        pressPulse(settingButton);
        // Stopped before the click is played, or the click would be cut off too.
        eng::audio().stopAllEffects();
        CallSound(kClickSound);
        MenuAnimation();
    } else if (hit(likeButton)) {
        eng::audio().stopAllEffects();
        pressPulse(likeButton);
        CallSound(kClickSound);
        MenuAnimation();
        InterfaceJNI::RateGame();
    } else if (hit(shareButton)) {
        eng::audio().stopAllEffects();
        pressPulse(shareButton);
        CallSound(kClickSound);
        InterfaceJNI::Share();
        MenuAnimation();
    } else if (hit(backButton)) {
        pressPulse(backButton);
        CallSound(kClickSound);
        InterfaceJNI::IntertialCall();
        SceneManager::OnLevelScreen();
    } else if (hit(musicButton)) {
        eng::audio().stopAllEffects();
        toggleMusic();
        pressPulse(musicButton);
        CallSound(kClickSound);
        MenuAnimation();
    } else {
        return false;
    }
    return true;
}

void KitchenScene::toggleMusic() {
    eng::Settings& settings = eng::settings();
    if (settings.getBool(kSoundOnKey, true)) {
        settings.setBool(kSoundOnKey, false);
        settings.flush();
        musicButton->setImage(musicPicture());
        eng::audio().pauseBackgroundMusic();
        return;
    }
    settings.setBool(kSoundOnKey, true);
    settings.flush();
    eng::audio().playBackgroundMusic(kMusicFile, true);
    if (!eng::audio().isBackgroundMusicPlaying()) eng::audio().resumeBackgroundMusic();
    musicButton->setImage(musicPicture());
}

const char* KitchenScene::musicPicture() {
    // An unset key counts as on, the same default as in toggleMusic, so the picture and the first
    // tap agree.
    return eng::settings().getBool(kSoundOnKey, true) ? kMusicOnPicture : kMusicOffPicture;
}

// Only the scale changes, so the pulse can run beside an item's hops; it ends at minScale, the
// size the buttons are built with.
void KitchenScene::pressPulse(eng::Sprite* button) {
    button->runAction(
        eng::sequence(eng::scaleTo(0.15, 0.85f * minScale), eng::scaleTo(0.15, minScale)));
}

}  // namespace kit
