/*
 * Lists the pictures PlayArea needs and the steps it needs them for, in two constant tables that
 * pictures() joins to the frame's own list. kPlayOrder gives the steps in the sequence they are
 * played, and a picture's row can name the first and last step it serves, read along that
 * sequence. Rorring_02.png, from kRollBall1 to kRollBall3, thus spans seven steps, the drags to
 * the dish and the board between the rollings included. Where one picture takes over from another,
 * both rows name the step of the change: Flour.png ends at kFlour and Flour2.png begins there.
 */
#include "kitchen/play_area.h"

namespace {

using kit::kSceneStart;
using kitchen::Step;

// PlayArea's steps as they are played.
constexpr int kPlayOrder[] = {
    Step::kLineUp,       Step::kTaskPopUp,   Step::kFlour,       Step::kSalt,
    Step::kSuji,         Step::kWater,       Step::kMix,         Step::kToRolling,
    Step::kBall1ToBoard, Step::kPinToBoard,  Step::kRollBall1,   Step::kPuri1ToDish,
    Step::kBall2ToBoard, Step::kRollBall2,   Step::kPuri2ToDish, Step::kBall3ToBoard,
    Step::kRollBall3,    Step::kPuri3ToDish, Step::kToStove,     Step::kOil,
    Step::kKnobForFire,  Step::kFireOn,      Step::kRawPuris,    Step::kLadle,
    Step::kCarryPuris,   Step::kKnobForOff,  Step::kFireOff,     Step::kLeave,
};

// clang-format off
constexpr kit::ScenePicture kPictures[] = {
    // the task pop-up's dim, from the first task to the fire put out
    {"BG_CompleteQuestion.png", Step::kTaskPopUp, Step::kFireOff},
    // dough
    {"Flour.png",       kSceneStart,    Step::kFlour},
    {"Flour2.png",      Step::kFlour},
    {"cup1_Desk.png"},
    {"Suji_Flour.png"},
    {"cup2_0.png"},
    {"cup2_water.png",  kSceneStart,    Step::kWater},
    {"cup2_1.png"},
    {"water1.png",      Step::kWater, Step::kWater},
    {"Bowl_pan1.png"},
    {"Bowl_pan2.png"},
    {"Pan1_Flour.png",  kSceneStart,    Step::kMix},
    {"Pan1_Salt.png",   kSceneStart,    Step::kMix},
    {"Pan1_suji.png",   kSceneStart,    Step::kMix},
    {"Pan1_Water.png",  kSceneStart,    Step::kMix},
    {"Pan1_Mix_01.png", Step::kMix,  Step::kMix},
    {"Pan1_Mix_02.png", Step::kMix},
    {"Pan1_Mix_03.png", Step::kMix,  Step::kMix},
    {"Mix_tool1.png"},
    {"Mix_tool2.png",   Step::kMix,  Step::kMix},
    // rolling
    {"Rolling_Bord.png"},
    {"Rorring_01.png"},
    {"Rorring_02.png",    Step::kRollBall1,    Step::kRollBall3},
    {"Flour_golla_1.png", Step::kBall1ToBoard, Step::kRollBall3},
    {"Flour_golla_3.png", Step::kRollBall1,    Step::kRawPuris},
    {"Dish.png"},
    {"Bubble_01.png",     Step::kRawPuris,     Step::kLadle},
    {"Bubble_02.png",     Step::kRawPuris,     Step::kLadle},
    // stove and frying, the last picture for either kind of dish
    {"Stove.png"},
    {"stove2.png",            Step::kFireOn,   Step::kFireOff},
    {"stove3.png",            Step::kFireOn,   Step::kFireOff},
    {"Stove_BT_1.png",        Step::kFireOn},
    {"Stove_BT_2.png",        Step::kFireOn,   Step::kFireOff},
    {"Stove_BT_BG_1.png"},
    {"Stove_BT_BG_2.png",     Step::kFireOn,   Step::kFireOff},
    {"pan1.png"},
    {"pan2.png"},
    {"pan_oil2.png"},
    {"Oil.png",               kSceneStart,        Step::kOil},
    {"OilMain.png",           Step::kOil},
    {"burger_oil_ani_01.png", Step::kOil,      Step::kOil},
    {"burger_oil_ani_02.png", Step::kOil,      Step::kOil},
    {"burger_oil_ani_03.png", Step::kOil,      Step::kOil},
    {"Tool1.png"},
    {"Tool2.png"},
    {"pan_Puri1.png",         Step::kRawPuris, Step::kRawPuris},
    {"pan_Puri2.png",         Step::kRawPuris, Step::kRawPuris},
    {"pan_Puri3.png",         Step::kRawPuris, Step::kRawPuris},
    {"pan_Puri4.png",         Step::kRawPuris},
    {"Sev_Puri.png",          Step::kRawPuris},
    {"Timer.png",             Step::kFireOn,   Step::kRawPuris},
};
// clang-format on

}  // namespace

// Builds a new list on each call and returns it by value, so the constant tables stay as they are
// whatever the caller does with the result.
kit::ScenePictures PlayArea::pictures() {
    kit::ScenePictures all = framePictures();
    // assign replaces any order that came with the frame's list, leaving PlayArea's 28 steps
    // alone, from kLineUp to kLeave. A new step needs its place in kPlayOrder, or the ranges in
    // kPictures cannot take it into account.
    all.playOrder.assign(std::begin(kPlayOrder), std::end(kPlayOrder));
    return all.add(kPictures);
}
