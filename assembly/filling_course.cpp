/*
 * Runs the course shared by the assembly scenes: potato, chickpea, onion, tomato, salt and
 * coriander go into the mixing bowl, the filling is stirred, and masala is dropped onto the puris.
 * An opening method sets stepIndex and slides the bowl or tool in; the pour or drop method sets
 * stepIndex to kNone and starts the animation, whose last action calls the reset or the next
 * opening. Control thus travels on the ends of action sequences, so cutting short a sequence that
 * carries such a call halts the course. Stirring is timed by two scheduled calls instead.
 * Main_Bowl_Hide finally hands over to the dish's own Show_Pani_Bowl.
 */
#include <iterator>
#include <utility>

#include "assembly/assembly_scene.h"
#include "assembly/dish_values.h"
#include "assembly/masala_table.h"
#include "assembly/mix_bowl_places.h"
#include "assembly/pour_table.h"
#include "engine/actions.h"

using namespace assembly;
using S = AssemblyScene;

namespace {

// In the order of play: the step, the bowl, its front, its contents, their layer in the mixing
// bowl, the falling pieces' picture, what the layer grows to, the reset and the next bowl.
// clang-format off
constexpr PourRow kPours[] = {
    {Step::kPourPotato,    &S::alooBowl,  &S::alooBowlFront,  &S::alooInBowl,  &S::alooInMix,  nullptr,               1.0f, &S::Aaloo_Bowl_Reset, &S::Chana_Tool_true},
    {Step::kPourChickpea,  &S::chanaBowl, &S::chanaBowlFront, &S::chanaInBowl, &S::chanaInMix, "Chana_Part.png",      0.9f, &S::Chana_Bowl_Reset, &S::Onion_Tool_true},
    {Step::kPourOnion,     &S::onionBowl, &S::onionBowlFront, &S::onionInBowl, &S::onionInMix, "Onion_Part.png",      0.9f, &S::Onion_Bowl_Reset, &S::Tomate_Tool_true},
    {Step::kPourCoriander, &S::bhajiBowl, &S::bhajiBowlFront, &S::bhajiInBowl, &S::bhajiInMix, "kothambari_Part.png", 1.0f, &S::Bhaji_Bowl_Reset, &S::Mix_Tool_True},
};
// clang-format on

enum Ingredient { kPotato, kChickpea, kOnion, kCoriander };

// The flight of the five falling pieces: seconds per full turn, fall time, landing point.
struct FallRow {
    double spinSeconds;
    // Also the length of one loop, since the jump back to the start takes no time: in a pour of 4
    // seconds the 0.5 piece lands about eight times, the 1.5 piece twice.
    double fallSeconds;
    eng::Vec2 landing;
};

// clang-format off
constexpr FallRow kFalls[] = {
    {1.5, 0.5, {562, 232}},
    {1.3, 0.7, {504, 232}},
    {2.1, 1.0, {458, 272}},
    {1.7, 1.2, {510, 300}},
    {1.9, 1.5, {575, 290}},
};
// clang-format on
static_assert(std::size(kFalls) == sizeof(AssemblyScene::fallingPieces) / sizeof(eng::Sprite*));

// Where every falling piece starts and jumps back to.
constexpr eng::Vec2 kFallStart{556, 471};

// The factor is the size the tomato layer reaches, not what is added: the first spoonful grows it
// to 0.3 and the second from there to 0.45, each times minScale. The first reset keeps the tomato
// bowl in place, the second sends it away.
constexpr SpoonfulRow kSpoonfuls[] = {
    {Step::kTomatoScoop1, 0.3f, &S::Tomate_Bowl_Reset_2},
    {Step::kTomatoScoop2, 0.45f, &S::Tomate_Bowl_Reset},
};

// Where a bowl waits to be picked up and where it leaves to.
constexpr eng::Vec2 kBowlWaiting{950, 225};
constexpr eng::Vec2 kBowlAway{1400, 225};
constexpr eng::Vec2 kSpoonWaiting{1003, 274};
constexpr eng::Vec2 kSpoonAway{1400, 274};
// The salt shaker and the stirrer come in from off screen to wait at the same place, and
// leave by it; the shaker leaves a little lower than it came.
constexpr eng::Vec2 kToolWaiting{950, 224};
constexpr eng::Vec2 kToolAway{1400, 224};
constexpr eng::Vec2 kShakerLeaving{950, 276};
constexpr eng::Vec2 kShakerAway{1400, 276};
// Where each is held over the mixing bowl while it pours.
constexpr eng::Vec2 kBowlPouring{650, 495};
constexpr eng::Vec2 kSpoonPouring{651, 500};
constexpr eng::Vec2 kShakerPouring{665, 490};
// The bursts: a spoonful of tomato, the salt, and the cheer after each ingredient.
constexpr eng::Vec2 kSpoonfulBurst{562, 469};
constexpr eng::Vec2 kSaltBurst{620, 440};
constexpr eng::Vec2 kFillingBurst{506, 260};
// The stirrer rests in the bowl at kMixPlace and stirs round these points back to it. The
// stirring is drawn with the bowl, so that the stirrer stays in it on any window's shape.
constexpr eng::Vec2 kMixPlace{562, 417};
constexpr eng::Vec2 kStirPath[] = {{400, 345}, {512, 320}, {635, 345}};
// Off screen, where the drag probe waits between drags.
constexpr eng::Vec2 kProbeParked{2000, 2000};

template <class... A>
std::vector<eng::ActionPtr> actions(A&&... steps) {
    // Filled by push_back because the elements of an initializer list can't be moved from. The
    // fold keeps the steps in argument order, which is the order they play in.
    std::vector<eng::ActionPtr> list;
    (list.push_back(std::forward<A>(steps)), ...);
    return list;
}

// Takes `more` by value and moves its steps out, so a caller that is done with its list should
// pass it with std::move.
void append(std::vector<eng::ActionPtr>& to, std::vector<eng::ActionPtr> more) {
    for (eng::ActionPtr& step : more) to.push_back(std::move(step));
}

}  // namespace

// Null for a step that pours no bowl, such as the tomato, salt and stirring steps. The pointer is
// into a constant table, so it stays valid and nobody frees it.
const PourRow* assembly::pourForStep(int step) {
    for (const PourRow& row : kPours)
        if (row.step == step) return &row;
    return nullptr;
}

// Tomato is kept apart from kPours because its one bowl is emptied in two steps with a spoon. Null
// for any step other than those two.
const SpoonfulRow* assembly::spoonfulForStep(int step) {
    for (const SpoonfulRow& row : kSpoonfuls)
        if (row.step == step) return &row;
    return nullptr;
}

// --- the four bowls ----------------------------------------------------------------------

void AssemblyScene::CallAllItem() {
    // Opens the potato bowl alone; the later ones follow through the `next` links, each when the
    // one before has left.
    openBowl(kPours[kPotato]);
}
void AssemblyScene::Aaloo_Bowl_Reset() {
    resetBowl(kPours[kPotato]);
}
void AssemblyScene::Chana_Tool_true() {
    openBowl(kPours[kChickpea]);
}
void AssemblyScene::Chana_Bowl_Reset() {
    resetBowl(kPours[kChickpea]);
}
void AssemblyScene::Onion_Tool_true() {
    openBowl(kPours[kOnion]);
}
void AssemblyScene::Onion_Bowl_Reset() {
    resetBowl(kPours[kOnion]);
}
void AssemblyScene::Bhaji_Tool_true() {
    // Reached from SaltReset rather than from a pour row: onion leads to tomato, tomato to salt,
    // and salt to this last bowl.
    openBowl(kPours[kCoriander]);
}
void AssemblyScene::Bhaji_Bowl_Reset() {
    resetBowl(kPours[kCoriander]);
}

void AssemblyScene::openBowl(const PourRow& row) {
    // The step opens before the bowl moves, while the hand is called only on arrival, 2.5 seconds
    // later. The bowl and its front are separate sprites, so they need the same delays and targets
    // to stay together; the hand call sits on one of them so that it comes once.
    stepIndex = row.step;
    (this->*row.bowl)
        ->runAction(eng::sequence(eng::delay(1), eng::moveTo(1.5, GetPositionMin(kBowlWaiting))));
    (this->*row.bowlFront)
        ->runAction(eng::sequence(eng::delay(1), eng::moveTo(1.5, GetPositionMin(kBowlWaiting)),
                                  eng::call([this] { HandMoveCall(); })));
}

void AssemblyScene::pourBowl(const PourRow& row) {
    // No row of kPours has this step, so a lookup by stepIndex during the pour finds no bowl to
    // pour a second time.
    stepIndex = Step::kNone;
    dragMode = Step::kNone;
    TouchEnable(true);
    for (eng::Sprite* layer : {this->*row.bowl, this->*row.bowlFront}) {
        layer->runAction(eng::rotateTo(0.5, -30));
        // The bowl jumps to its pouring place at once, while the tilt takes half a second.
        layer->setPosition(GetPositionMin(kBowlPouring));
    }
    for (int i = 0; i < 5; ++i) {
        eng::Sprite* piece = fallingPieces[i];
        const FallRow& fall = kFalls[i];
        // Potato has no picture of its own: it comes first, before any other row has changed the
        // pieces, so they keep the one they have.
        if (row.pieceImage) piece->setImage(row.pieceImage);
        piece->setVisible(true);
        // The spin and the fall are two endless actions on the same piece; Singl_Part_Reset has to
        // end both.
        piece->runAction(eng::repeatForever(eng::rotateBy(fall.spinSeconds, 360)));
        piece->runAction(eng::repeatForever(
            eng::sequence(eng::show(), eng::moveTo(fall.fallSeconds, GetPositionMin(fall.landing)),
                          eng::moveTo(0, GetPositionMin(kFallStart)))));
    }
    (this->*row.inBowl)->runAction(eng::sequence(eng::show(), eng::scaleTo(4, 0.6f)));
    // The 4 second growth of the layer in the mixing bowl is the clock of the pour: its end calls
    // the reset. The method pointer is copied, so the later call doesn't go through `row`.
    const auto reset = row.reset;
    (this->*row.inMix)
        ->runAction(eng::sequence(eng::show(), eng::scaleTo(4, row.mixScale * minScale),
                                  eng::call([this, reset] { (this->*reset)(); })));
}

void AssemblyScene::Singl_Part_Reset() {
    for (eng::Sprite* piece : fallingPieces) {
        piece->setPosition(kFallStart);
        piece->setVisible(false);
        // Hiding alone would not last: the fall loop begins each round with a show, which would
        // bring the piece back.
        piece->stopAllActions();
    }
}

namespace {
// A bowl's way out after its pour: upright, back to its waiting place, then off screen.
std::vector<eng::ActionPtr> bowlExit(const AssemblyScene& scene) {
    // Takes 2.1 seconds in all (0.3 + 0.3 + 0.5 + 0.5 + 0.5). The bowl and its front each get a
    // list of their own from here and so move alike.
    return actions(eng::delay(0.3), eng::rotateTo(0.3, 0),
                   eng::moveTo(0.5, scene.GetPositionMin(kBowlWaiting)), eng::delay(0.5),
                   eng::moveTo(0.5, scene.GetPositionMin(kBowlAway)));
}
}  // namespace

void AssemblyScene::resetBowl(const PourRow& row) {
    Singl_Part_Reset();
    (this->*row.bowl)->runAction(eng::sequence(bowlExit(*this)));
    // Only the front carries the cheer and the next opening; on both layers, the next bowl would
    // be opened twice.
    std::vector<eng::ActionPtr> front = bowlExit(*this);
    append(front, celebrate(kFillingBurst, row.next));
    (this->*row.bowlFront)->runAction(eng::sequence(std::move(front)));
}

std::vector<eng::ActionPtr> AssemblyScene::celebrate(eng::Vec2 burst,
                                                     void (AssemblyScene::*next)()) {
    // Returns the steps without running them, so that a caller can append them to its own exit and
    // the cheer waits for that to finish. With a null `next` it is the cheer alone, and the caller
    // must see to what follows.
    std::vector<eng::ActionPtr> steps = actions(
        eng::call([this, burst] { CallPartical(GetPositionMin(burst), "explosion_0.plist"); }),
        eng::call([this] { CallSound("all star .mp3"); }), eng::call([this] { RandomSound(); }));
    if (next) steps.push_back(eng::call([this, next] { (this->*next)(); }));
    return steps;
}

// --- tomato, two spoonfuls -----------------------------------------------------------------

void AssemblyScene::Tomate_Tool_true() {
    stepIndex = Step::kTomatoScoop1;
    pourSpoon->runAction(
        eng::sequence(eng::delay(1), eng::moveTo(1.5, GetPositionMin(kSpoonWaiting))));
    tomatoBowl->runAction(
        eng::sequence(eng::delay(1), eng::moveTo(1.5, GetPositionMin(kBowlWaiting))));
    tomatoBowlFront->runAction(eng::sequence(eng::delay(1),
                                             eng::moveTo(1.5, GetPositionMin(kBowlWaiting)),
                                             eng::call([this] { HandMoveCall(); })));
}

void AssemblyScene::pourSpoonful(const SpoonfulRow& row) {
    stepIndex = Step::kNone;
    dragMode = Step::kNone;
    // Shrinks over the same 4 seconds in which the tomato grows in the bowl, so the spoon looks as
    // if it empties into it.
    pourSpoonLoad->runAction(eng::scaleTo(4, 0));
    pourSpoon->setPosition(GetPositionMin(kSpoonPouring));
    // The powder is hidden 4.3 seconds in, 0.3 after the growth has called `after`. That is still
    // ahead of the cheer, which the second spoonful reaches at about 6.1 seconds (4 + 2.1), so the
    // hide does not touch the cheer's burst.
    runAction(eng::sequence(eng::delay(0), eng::call([this] {
                                CallPartical(GetPositionMin(kSpoonfulBurst), "Marchu2.plist");
                            }),
                            eng::call([this] { CallSound("add_powder.mp3"); }), eng::delay(0.3),
                            eng::delay(4), eng::call([this] { SaltPartclHide(); })));
    const auto after = row.after;
    tomatoInMix->runAction(eng::sequence(eng::show(), eng::scaleTo(4, row.mixFactor * minScale),
                                         eng::call([this, after] { (this->*after)(); })));
}

void AssemblyScene::Tomate_Bowl_Reset_2() {
    // The second scoop opens at once, though the spoon needs 0.8 seconds to get back to its
    // waiting place. The bowl stays, and no cheer is played until the second spoonful is in.
    stepIndex = Step::kTomatoScoop2;
    // The spoonful empties over as long as the tomato grows in the bowl; its last frame must
    // not empty the spoon filled again here.
    pourSpoonLoad->stopAllActions();
    pourSpoonLoad->setVisible(false);
    // The pour has shrunk the load to nothing, so without this it would stay invisible even when
    // shown again.
    pourSpoonLoad->setScale(1);
    pourSpoon->runAction(eng::sequence(
        eng::delay(0.3), eng::moveTo(0.5, GetPositionMin(kSpoonWaiting)), eng::delay(0.5)));
}

void AssemblyScene::Tomate_Bowl_Reset() {
    if (dish().tomatoResetPutsPiecesAway) Singl_Part_Reset();
    pourSpoon->runAction(
        eng::sequence(eng::delay(0.3), eng::moveTo(0.5, GetPositionMin(kSpoonWaiting)),
                      eng::delay(0.5), eng::moveTo(0.5, GetPositionMin(kSpoonAway))));
    tomatoBowlFront->runAction(eng::sequence(bowlExit(*this)));
    // The bowl carries the cheer because it leaves last: the spoon has no turn upright to make and
    // is gone after 1.8 seconds, against the bowl's 2.1.
    std::vector<eng::ActionPtr> back = bowlExit(*this);
    append(back, celebrate(kFillingBurst, &AssemblyScene::Salt_Tool_True));
    tomatoBowl->runAction(eng::sequence(std::move(back)));
}

// --- salt ------------------------------------------------------------------------------------

void AssemblyScene::Salt_Tool_True() {
    stepIndex = Step::kSalt;
    // Fixes where the slide starts, so the shaker comes in level along y 224 wherever it stood
    // before.
    saltShaker->setPosition(GetPositionMin(kToolAway));
    saltShaker->runAction(eng::sequence(eng::moveTo(2, GetPositionMin(kToolWaiting)),
                                        eng::call([this] { HandMoveCall(); })));
}

void AssemblyScene::pourSalt() {
    stepIndex = Step::kNone;
    dragMode = Step::kNone;
    saltShaker->runAction(eng::rotateTo(0.5, -120));
    saltShaker->setPosition(GetPositionMin(kShakerPouring));
    // The half second of delay lets the tilt finish before the powder falls. The powder is hidden
    // 4.8 seconds in, after SaltReset has already started at 4.
    saltShaker->runAction(eng::sequence(
        eng::delay(0.5),
        eng::call([this] { CallPartical(GetPositionMin(kSaltBurst), "flour.plist"); }),
        eng::call([this] { CallSound("add_powder.mp3"); }), eng::delay(0.3), eng::delay(4),
        eng::call([this] { SaltPartclHide(); })));
    saltShaker->runAction(
        eng::sequence(eng::delay(2), eng::call([this] { CallSound("add_powder.mp3"); })));
    saltInMix->runAction(eng::sequence(eng::show(), eng::scaleTo(4, 0.45f * minScale),
                                       eng::call([this] { SaltReset(); }),
                                       eng::call([this] { RandomSound(); })));
}

void AssemblyScene::SaltPartclHide() {
    // Used by both the tomato and the salt pour. It hides whatever `particle` points to when it
    // runs, so a delayed call must come before the next burst; null is allowed.
    if (particle) particle->setVisible(false);
}

void AssemblyScene::SaltReset() {
    parkProbe(kProbeParked);
    // Don't stop the shaker's actions first: the sequence from pourSalt still has its
    // SaltPartclHide to run, 0.8 seconds from now. The exit takes 1.5 seconds, so the powder is
    // gone before the coriander opens.
    saltShaker->runAction(eng::sequence(
        eng::delay(0.3), eng::rotateTo(0.3, 0), eng::moveTo(0.3, GetPositionMin(kShakerLeaving)),
        eng::delay(0.3), eng::moveTo(0.3, GetPositionMin(kShakerAway)),
        eng::call([this] { Bhaji_Tool_true(); })));
}

// --- stirring -------------------------------------------------------------------------------

void AssemblyScene::Mix_Tool_True() {
    stepIndex = Step::kMix;
    mixTool->runAction(eng::sequence(eng::moveTo(1, GetPositionMin(kToolWaiting)),
                                     eng::call([this] { HandMoveCall(); })));
}

void AssemblyScene::startMixing() {
    stepIndex = Step::kNone;
    dragMode = Step::kNone;
    // Also the end of the stirring path, so the loop closes without a jump. One round is four
    // moves of 0.5 seconds, which makes about four rounds in the 8 seconds until Mix_Cmplt.
    mixTool->setPosition(GetPositionBeside(kMixBowlPlace, kMixPlace));
    mixFrame->setVisible(true);
    mixFrame->runAction(eng::repeatForever(
        eng::animate({"Bowl_Big_1_Mix2.png", "Bowl_Big_1_Mix3.png", "Bowl_Big_1_Mix4.png"}, 0.4)));
    mixTool->setImage("PP_Tool_2.png");
    mixTool->runAction(eng::repeatForever(eng::sequence(
        eng::delay(0), eng::moveTo(0.5, GetPositionBeside(kMixBowlPlace, kStirPath[0])),
        eng::delay(0), eng::moveTo(0.5, GetPositionBeside(kMixBowlPlace, kStirPath[1])),
        eng::moveTo(0.5, GetPositionBeside(kMixBowlPlace, kStirPath[2])),
        eng::moveTo(0.5, GetPositionBeside(kMixBowlPlace, kMixPlace)))));
    // The mixing pictures come in two stages, changed at 4 seconds and ended at 8. Both times
    // count from now, so moving one does not move the other.
    scheduleOnce(
        "Mix_Anim", [this](float dt) { Mix_Anim(dt); }, 4);
    scheduleOnce(
        "Mix_Cmplt", [this](float dt) { Mix_Cmplt(dt); }, 8);
    for (eng::Sprite* layer :
         {onionInMix, tomatoInMix, alooInMix, saltInMix, chanaInMix, bhajiInMix})
        layer->runAction(eng::fadeOut(2));
}

void AssemblyScene::Mix_Anim(float) {
    // The first stage repeats forever; left running, it would go on setting its own pictures
    // against the second.
    mixFrame->stopAllActions();
    mixFrame->setVisible(true);
    mixFrame->runAction(
        eng::repeatForever(eng::animate({"Bowl_Big_1_Mix5.png", "Bowl_Big_1_Mix6.png",
                                         "Bowl_Big_1_Mix7.png", "Bowl_Big_1_Mix8.png"},
                                        0.4)));
}

void AssemblyScene::Mix_Cmplt(float) {
    // The endless stirring and picture loops must stop before the final pictures are set, or they
    // would overwrite them. The timer need not hit the end of a round exactly, so the stirrer is
    // put back on its resting point by hand.
    mixTool->stopAllActions();
    mixTool->setImage("PP_Tool_1.png");
    mixTool->setPosition(GetPositionBeside(kMixBowlPlace, kMixPlace));
    mixFrame->stopAllActions();
    mixFrame->setImage("Bowl_Big_1_Mix9.png");
    for (eng::Sprite* layer :
         {onionInMix, tomatoInMix, alooInMix, saltInMix, chanaInMix, bhajiInMix})
        layer->setVisible(false);
    mixTool->runAction(eng::sequence(
        eng::delay(0.5), eng::rotateTo(0.3, 0), eng::moveTo(0.5, GetPositionMin(kToolWaiting)),
        eng::delay(0.5), eng::moveTo(0.5, GetPositionMin(kToolAway)),
        eng::call([this] { Show_Next(); }), eng::call([this] { RandomSound(); })));
}

// --- masala onto the puris ------------------------------------------------------------------

void AssemblyScene::Masala_Hand() {
    openMasala(kMasalaSteps[0]);
}
void AssemblyScene::Masala_Hand_2() {
    openMasala(kMasalaSteps[1]);
}
void AssemblyScene::Masala_Hand_3() {
    openMasala(kMasalaSteps[2]);
}

void AssemblyScene::openMasala(const MasalaRow& row) {
    // The step opens together with the hint, so the portion need not wait for the hand to finish
    // its path.
    stepIndex = row.step;
    loopHint(kMasalaHintStart, row.hintTarget, 1.1, 1.1);
}

void AssemblyScene::loopHint(eng::Vec2 from, eng::Vec2 to, double out, double back) {
    // Everything is captured by value, so the hint can start after this method has returned.
    // Stopping the hand's old actions first keeps two hints from pulling it in different
    // directions.
    offerHint([this, from, to, out, back] {
        hintHand->stopAllActions();
        hintHand->setPosition(GetPositionMin(from));
        hintHand->runAction(
            eng::repeatForever(eng::sequence(eng::show(), eng::moveTo(out, GetPositionMin(to)),
                                             eng::moveTo(back, GetPositionMin(from)))));
    });
}

void AssemblyScene::dropMasala(const MasalaRow& row) {
    stepIndex = Step::kNone;
    dragMode = Step::kNone;
    std::vector<eng::ActionPtr> after;
    // The next drop opens as soon as the portion is back home. After the last one there is a
    // further second of rest, then the mixing bowl leaves.
    if (row.next) {
        const auto next = row.next;
        after.push_back(eng::call([this, next] { (this->*next)(); }));
    } else {
        after = actions(eng::delay(1), eng::call([this] { RandomSound(); }),
                        eng::call([this] { Main_Bowl_Hide(); }));
    }
    // `drop` counts the drops (0 to 2) and picks the places; `puri` is the number of the puri that
    // changes picture. They are not interchangeable: the second drop lands in the middle, where
    // puri3 lies.
    putOnPuri(masalaPortion, dish().masalaSetDown[row.drop], dish().masalaHome[row.drop],
              std::move(after));
    markMasalaOn(row.puri);
}

void AssemblyScene::markMasalaOn(int puri) {
    puriNumber(puri)->setImage(kMasalaPuriImage);
}

void AssemblyScene::putOnPuri(eng::Sprite* piece, eng::Vec2 puriPoint, eng::Vec2 home,
                              std::vector<eng::ActionPtr> after) {
    piece->setPosition(GetPositionMin(puriPoint));
    // The piece shrinks away on the puri, then travels home hidden and regrows there, since a
    // later show would otherwise find it at scale 0. It is left hidden, and `after` begins 1.5
    // seconds after the drop.
    std::vector<eng::ActionPtr> steps =
        actions(eng::scaleTo(0.5, 0), eng::hide(), eng::moveTo(0.5, GetPositionMin(home)),
                eng::scaleTo(0.5, minScale));
    append(steps, std::move(after));
    piece->runAction(eng::sequence(std::move(steps)));
}

void AssemblyScene::Main_Bowl_Hide() {
    mixBowl->runAction(eng::moveTo(1.5, GetPositionMin(kMixBowlAway)));
    // The front carries the hand-over, 2.5 seconds from now. Show_Pani_Bowl is virtual, so this is
    // where each dish's own course takes over; Dahi Puri starts its curd there.
    mixBowlFront->runAction(eng::sequence(eng::moveTo(1.5, GetPositionMin(kMixBowlAway)),
                                          eng::delay(1), eng::call([this] { Show_Pani_Bowl(); })));
}
