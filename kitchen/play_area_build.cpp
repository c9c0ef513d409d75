#include "engine/actions.h"
#include "kit/kitchen_rows.h"
#include "kit/label_fit.h"
#include "kit/sprite_rows.h"
#include "kitchen/play_area.h"

using S = PlayArea;
using Row = kit::SpriteRow<PlayArea>;
using Kitchen = kit::KitchenRows<PlayArea>;

using namespace kit::row_words;

namespace {

// The clock picture's screen, inside its line, in the picture's own pixels (y up).
constexpr eng::Rect kTimerScreen{{9.5f, 10.5f}, {111, 39}};
constexpr float kTimerTextMargin = 2;

// The kitchen's inventory in build order, after the wall and the work top and up to the pan's
// rippling oil.
// clang-format off
constexpr Row kKitchenRows[] = {
    // The ingredients wait off screen right.
       {&S::flourBag,       "flourBag",       "Flour.png",               {1400, 276}, Design,       1,     Min,      10},
    Kitchen::kSaltShaker,
       {&S::deskCup,        "deskCup",        "cup1_Desk.png",           {1400, 224}, Design,       1,     Min,      10},
       {&S::sujiBag,        "sujiBag",        "Suji_Flour.png",          {1400, 230}, Design,       1,     Min,      10},
       {&S::waterCupBack,   "waterCupBack",   "cup2_0.png",              {1500, 255}, Design,       1,     Min,      10},
       {&S::waterCupWater,  "waterCupWater",  "cup2_water.png",          {1500, 255}, Design,       1,     Min,      10},
       {&S::waterCupFront,  "waterCupFront",  "cup2_1.png",              {1500, 255}, Design,       1,     Min,      10},
    Row{&S::waterStream,    "waterStream",    "water1.png",              {565, 389},  Design,       1,     Min,      5}.hide(),
    // The mixing bowl waits off screen left; the layers inside it stack in creation order, the
    // mixing picture on top.
       {&S::mixBowl,        "mixBowl",        "Bowl_pan1.png",           {-568, 240}, Compress,     1,     Min,      1},
       {&S::flourInBowl,    "flourInBowl",    "Pan1_Flour.png",          {190, 140},  Raw,          0,     Absolute, 0,  &S::mixBowl},
       {&S::saltInBowl,     "saltInBowl",     "Pan1_Salt.png",           {190, 160},  Raw,          0,     Absolute, 0,  &S::mixBowl},
       {&S::sujiInBowl,     "sujiInBowl",     "Pan1_suji.png",           {190, 160},  Raw,          0,     Absolute, 0,  &S::mixBowl},
       {&S::waterInBowl,    "waterInBowl",    "Pan1_Water.png",          {190, 120},  Raw,          0,     Absolute, 0,  &S::mixBowl},
    Row{&S::mixFrame,       "mixFrame",       "Pan1_Mix_01.png",         {190, 140},  Raw,          1,     Absolute, 0,  &S::mixBowl}.hide(),
       {&S::mixBowlFront,   "mixBowlFront",   "Bowl_pan2.png",           {-568, 250}, Compress,     1,     Min,      5},
       {&S::mixTool,        "mixTool",        "Mix_tool1.png",           {1400, 230}, Design,       1,     Min,      4},
    // The rolling board and the pin wait off screen right, the dough ball over the bowl's
    // resting place, the puris at their places on the dish with their bubbles inside them.
       {&S::rollingBoard,   "rollingBoard",   "Rolling_Bord.png",        {1600, 240}, Compress,     1,     Min,      3},
       {&S::roller,         "roller",         "Rorring_01.png",          {1600, 330}, Design,       0.55f, Min,      10},
    Row{&S::doughBall,      "doughBall",      "Flour_golla_1.png",       {150, 411},  Compress,     1,     Min,      6}.hide(),
       {&S::puriDish,       "puriDish",       "Dish.png",                {1400, 343}, Design,       1,     Min,      2},
    Row{&S::puri1,          "puri1",          "Flour_golla_3.png",       {947, 351},  Design,       0.8f,  Min,      3}.hide(),
    Row{&S::puri2,          "puri2",          "Flour_golla_3.png",       {985, 350},  Design,       0.8f,  Min,      3}.hide(),
    Row{&S::puri3,          "puri3",          "Flour_golla_3.png",       {1023, 345}, Design,       0.8f,  Min,      3}.hide(),
    Row{&S::bubble3,        "bubble3",        "Bubble_01.png",           {50, 50},    Raw,          1,     Absolute, 10, &S::puri3}.hide(),
    Row{&S::bubble2,        "bubble2",        "Bubble_01.png",           {50, 50},    Raw,          1,     Absolute, 10, &S::puri2}.hide(),
    Row{&S::bubble1,        "bubble1",        "Bubble_01.png",           {50, 50},    Raw,          1,     Absolute, 10, &S::puri1}.hide(),
    // The stove and the pan wait off screen left; the knob grows upwards from its bottom centre.
       {&S::stove,          "stove",          "Stove.png",               {-600, 260}, Compress,     1,     Min,      0},
    Row{&S::stoveFlame,     "stoveFlame",     "stove2.png",              {-600, 294}, Compress,     1,     Min,      1}.hide(),
    Row{&S::stoveKnob,      "stoveKnob",      "Stove_BT_1.png",          {-600, 115}, Compress,     0.2f,  Min,      200}.hide().anchored({0.5f, 0}),
    Row{&S::knobDim,        "knobDim",        "BG_CompleteQuestion.png", {},          WindowCentre, 1,     Stretch,  190}.hide(),
       {&S::stoveKnobPanel, "stoveKnobPanel", "Stove_BT_BG_1.png",       {-600, 164}, Compress,     1,     Min,      1},
       {&S::panBack,        "panBack",        "pan1.png",                {-600, 425}, Compress,     1,     Min,      3},
       {&S::panFront,       "panFront",       "pan2.png",                {-600, 425}, Compress,     1,     Min,      7},
};

// After the rippling oil: the hot oil over the pan, transparent until it heats; the oil bottle
// off screen right; the ladle off screen left, tilted.
constexpr Row kOilAndLadleRows[] = {
    Row{&S::panOil,       "panOil",       "pan_oil2.png",          {571, 431},  Compress, 1, Min,      4}.transparent(),
       {&S::oilBottle,    "oilBottle",    "Oil.png",               {1400, 278}, Design,   1, Min,      8},
    Row{&S::oilStream,    "oilStream",    "burger_oil_ani_01.png", {-15, 267},  Raw,      1, Absolute, 5, &S::oilBottle}.hide().turned(80),
    Row{&S::fryToolBack,  "fryToolBack",  "Tool1.png",             {-600, 280}, Compress, 1, Min,      13}.anchored({0.9f, 0.9f}).turned(-20),
    Row{&S::fryToolFront, "fryToolFront", "Tool2.png",             {-600, 280}, Compress, 1, Min,      17}.anchored({0.9f, 0.9f}).turned(-20),
};

constexpr eng::Color kHotOilTint{255, 205, 140, 255};

// After the frame's pieces: the drop targets over the pan and the bowl, the probe, the clock.
constexpr Row kTargetRows[] = {
    Kitchen::dropTarget(&S::panDropZone, "panDropZone", {534, 427}),
    Kitchen::dropTarget(&S::dropZone, "dropZone", {568, 455}),
    Kitchen::kDragProbe,
    Row{&S::timerClock, "timerClock", "Timer.png", {100, 192}, Design, 1, Min, 200}.hide(),
};
// clang-format on

}  // namespace

bool PlayArea::init() {
    if (!initKitchen()) return false;
    puri1Out = puri2Out = puri3Out = 1;
    stepIndex = kitchen::Step::kNone;
    dragMode = kitchen::Step::kNone;
    buildRows(Kitchen::kBackdrop);
    buildRows(kKitchenRows);
    for (eng::Sprite* bubble : {bubble3, bubble2, bubble1})
        bubble->runAction(
            eng::repeatForever(eng::animate({"Bubble_01.png", "Bubble_02.png"}, 0.3, 2)));
    buildOilWaves();
    buildRows(kOilAndLadleRows);
    // The hot oil is the cold oil's picture in a deep amber, so the child sees it change as it
    // fades in over the ripples.
    panOil->setColor(kHotOilTint);
    buildNextButtons();
    buildTaskPopup();
    buildHintHand();
    buildRows(kTargetRows);
    timerLabel = makeLabel("timerLabel", "00:00", 35, {65, 30}, 202, timerClock);
    // Every time the clock shows is as wide as this one: its digits are all of a width.
    kit::fitLabel(*timerLabel, kTimerScreen, kTimerTextMargin);
    timerLabel->setVisible(false);
    timerSeconds = 10;
    timerMinutes = 0;
    buildMenuBarAndOverlay();
    return true;
}

bool PlayArea::instructionFor(int step, Instruction& out) const {
    if (step != kitchen::Step::kTaskPopUp) return false;
    out.text = "Add ingredient into \nPan and Mix it..";
    out.delayed = true;
    out.speech = "say_add_ingredients.mp3";
    return true;
}

// The oil that rises in the pan ripples in a grid container of its own.
void PlayArea::buildOilWaves() {
    auto grid = eng::GridContainer::create();
    grid->setName("oilWavesContainer");
    oilWavesContainer = add(std::move(grid), 4);
    panOilWaves = makeSprite("panOilWaves", "pan_oil2.png", GetPositionMinCompress({-600, 431}), 0,
                             4, oilWavesContainer);
    oilWavesContainer->runAction(eng::repeatForever(eng::waves(30, 15, 10, 8, 7, minScale)));
}
