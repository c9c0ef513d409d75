/*
 * Builds the title menu, plays its opening animation and turns touches into presses. init places
 * the sprites from kRows, some of them off screen, and starts or schedules their moves; touches
 * stay off until the last scheduled sequence ends. TouchOnSprite then picks at most one button per
 * touch, and a play press runs as one action sequence that ends in the switch to the dish choice.
 * Design positions go through GetPositionMin and animated scales are multiples of minScale, so new
 * motions need both.
 */
#include "screens/main_menu.h"

#include "bridge/interface_jni.h"
#include "engine/actions.h"
#include "engine/engine.h"
#include "kit/scene_manager.h"
#include "kit/sprite_rows.h"

using namespace kit::row_words;

namespace {

using S = MainMenu;

constexpr const char* kClickSound = "PlayButton.mp3";
constexpr int kButtonZ = 5;
// Higher than every other z order set here, the buttons' and the title's included.
constexpr int kBubblesZ = 100;
// A burst on the menu clears itself away; the menu may stay up for a long time.
constexpr double kBurstLife = 3.0;

// The cook, the plates and the play button start off screen and come in.
// clang-format off
constexpr kit::SpriteRow<MainMenu> kRows[] = {
    {&S::background, "background", "BG_Level.png",     {},          WindowCentre, 1, Stretch, 0},
    {&S::character,  "character",  "Char_Anim_01.png", {1600, 439}, Design,       1, Min,     2},
    {&S::table,      "table",      "Table_1.png",      {568, 206},  Design,       1, Min,     3},
    {&S::leftPlate,  "leftPlate",  "Panipuri.png",     {-500, 218}, Design,       1, Min,     4},
    {&S::rightPlate, "rightPlate", "Savepuri.png",     {1600, 218}, Design,       1, Min,     4},
    {&S::playButton, "playButton", "PLay_BT.png",      {567, -400}, Design,       1, Min,     kButtonZ},
    {&S::moreButton, "moreButton", "BT_More.png",      {1037, 603}, Design,       1, Min,     kButtonZ},
    {&S::likeButton, "likeButton", "Splash_Like.png",  {80, 585},   Design,       1, Min,     kButtonZ},
};
// clang-format on

}  // namespace

bool MainMenu::init() {
    if (!initKit()) return false;
    // Touches come back when LoadBtn_2's sequence ends: 2.5 s for the timer, 1 s of rising and 1 s
    // of delay, so about 4.5 s in.
    TouchEnable(false);
    // Fills the sprite members that the actions below dereference, so it has to come first.
    buildRows(kRows);
    character->runAction(eng::repeatForever(
        eng::animate({"Char_Anim_01.png", "Char_Anim_02.png", "Char_Anim_03.png"}, 0.3, 2)));
    leftPlate->runAction(eng::moveTo(1, GetPositionMin({222, 218})));
    rightPlate->runAction(eng::moveTo(1, GetPositionMin({917, 218})));
    playButton->runAction(eng::repeatForever(
        eng::sequence(eng::scaleTo(0.5, 0.95f * minScale), eng::scaleTo(0.5, minScale))));

    buildTitle();
    buildBubbles();

    // The cook's slide takes 1.5 s from here, so it ends at about 2.5 s, just as LoadBtn_2 sends
    // the play button up.
    scheduleOnce(
        "LoadBtn_1", [this](float dt) { LoadBtn_1(dt); }, 1.0);
    scheduleOnce(
        "LoadBtn_2", [this](float dt) { LoadBtn_2(dt); }, 2.5);
    CallSpeech("TitleOFgame.mp3");
    InterfaceJNI::BannerHide();
    return true;
}

void MainMenu::buildTitle() {
    auto waves = eng::GridContainer::create();
    waves->setName("titleWaves");
    titleWaves = add(std::move(waves), kButtonZ);
    // The title is a child of the grid container, which must therefore exist first; the waves run
    // on the container, not on the sprite.
    title = makeSprite("title", "Title.png", GetPositionMin({569, 455}), minScale, kButtonZ,
                       titleWaves);
    titleWaves->runAction(eng::repeatForever(eng::waves(40, 15, 10, 8, 7, minScale)));
}

void MainMenu::buildBubbles() {
    auto makeBubbles = [this](const char* name, eng::Vec2 design) {
        auto system = eng::ParticleSystem::create(eng::particles(), "Bg_Particle.plist");
        system->setName(name);
        system->setPosition(GetPositionMin(design));
        system->setScale(minScale);
        // Traced before the move below gives `system` away.
        traceParticle(system->file(), system->position());
        return add(std::move(system), kBubblesZ);
    };
    bubblesRight = makeBubbles("bubblesRight", {852, 320});
    bubblesLeft = makeBubbles("bubblesLeft", {284, 320});
}

void MainMenu::LoadBtn_1(float) {
    character->runAction(eng::easeBackInOut(eng::moveTo(1.5, GetPositionMin({837, 439}))));
}

void MainMenu::LoadBtn_2(float) {
    playButton->runAction(eng::sequence(eng::moveTo(1, GetPositionMin({569, 198})), eng::delay(1),
                                        eng::call([this] { TouchEnable(true); })));
}

void MainMenu::BubbleAdd() {
    SceneManager::OnLevelScreen();
}

void MainMenu::TouchOnSprite() {
    auto hit = [this](const eng::Sprite* s) { return s->boundingBox().contains(touchPoint); };
    // The first button hit wins, and a touch outside all three does nothing.
    if (hit(moreButton)) {
        eng::audio().stopAllEffects();
        CallSound(kClickSound);
        pulse(moreButton);
        InterfaceJNI::MoreGame();
    } else if (hit(likeButton)) {
        eng::audio().stopAllEffects();
        CallSound(kClickSound);
        pulse(likeButton);
        InterfaceJNI::RateGame();
    } else if (hit(playButton)) {
        eng::audio().stopAllEffects();
        CallSound(kClickSound);
        playPressed();
    }
}

void MainMenu::pulse(eng::Sprite* button) {
    // Both targets are absolute, so repeated presses don't add up: the button ends at minScale.
    button->runAction(
        eng::sequence(eng::scaleTo(0.2, 0.9f * minScale), eng::scaleTo(0.2, minScale)));
}

void MainMenu::playPressed() {
    // The burst goes where the button was when touched: it is still rising or pulsing.
    const eng::Vec2 at = playButton->position();
    // The burst appears after 0.2 + 0.2 s of scaling, and the half second of delay lets it show
    // before the scene changes at about 0.9 s.
    playButton->runAction(eng::sequence(eng::scaleTo(0.2, 0.9f * minScale),
                                        eng::scaleTo(0.2, minScale),
                                        eng::call([this, at] { burstAt(at); }), eng::delay(0.5),
                                        eng::call([this] { BubbleAdd(); })));
}

void MainMenu::burstAt(eng::Vec2 at) {
    CallPartical(at, "explosion_0.plist");
    // Keeps hold of this burst by itself, since another CallPartical may point `particle`
    // elsewhere.
    eng::ParticleSystem* burst = particle;
    // Once the burst is gone, the member must not point at it any more.
    auto forget = [this, burst] {
        // By now the member may point at a newer burst, which must stay reachable.
        if (particle == burst) particle = nullptr;
    };
    // The burst removes itself last, so the member is cleared while the burst still exists.
    burst->runAction(eng::sequence(eng::delay(kBurstLife), eng::call(forget), eng::removeSelf()));
}
