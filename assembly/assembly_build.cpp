/*
 * Builds the sprites that the assembly scenes have in common and leaves the scene waiting with no
 * step armed. Constant row tables list the sprites in build order, and buildRows turns each table
 * into children of the layer, storing them in the scene's members. AssemblyScene::init runs the
 * shared head, then the dish's own buildDishSprites, then the shared tail, so each dish's sprites
 * land in the middle of one fixed order. Sprites that a row can't describe, such as the falling
 * pieces, the canvas and the bite spots, are made by hand between the tables.
 */
#include <string>

#include "assembly/assembly_scene.h"
#include "assembly/dish_values.h"
#include "assembly/mix_bowl_places.h"
#include "engine/actions.h"
#include "engine/render_texture.h"
#include "kit/kitchen_rows.h"
#include "kit/sprite_rows.h"

using S = AssemblyScene;
using Row = kit::SpriteRow<AssemblyScene>;
using Kitchen = kit::KitchenRows<AssemblyScene>;

using namespace kit::row_words;

namespace {

// The skeleton's inventory in build order, after the wall and the work top. The mixing bowl
// waits off screen left, the ingredient bowls off screen right with their contents inside,
// each contents' layer in the mixing bowl at scale 0.
// clang-format off
constexpr Row kHeadRows[] = {
       {&S::mixBowl,       "mixBowl",       "Bowl_Big_1.png",      {-600, 260}, Compress, 1, Min,      2},
       {&S::mixBowlFront,  "mixBowlFront",  "Bowl_Big_2.png",      {-600, 260}, Compress, 1, Min,      10},
       {&S::alooBowl,      "alooBowl",      "bowl1.png",           {1400, 225}, Design,   1, Min,      11},
    Row{&S::alooInBowl,    "alooInBowl",    "Bowl_Aloo.png",       {0, 55},     Raw,      1, Absolute, 0, &S::alooBowl}.anchored({0, 0.5f}),
       {&S::alooBowlFront, "alooBowlFront", "bowl2.png",           {1400, 225}, Design,   1, Min,      11},
       {&S::alooInMix,     "alooInMix",     "Bowl_Big_1_Aloo.png", {498, 248},  Design,   0, Absolute, 3},
};

// After the falling pieces: the other bowls, the tomato spoon, the mixing tool and the dish.
constexpr Row kBowlRows[] = {
       {&S::chanaBowl,       "chanaBowl",       "bowl1.png",                 {1400, 225}, Design, 1,    Min,      11},
    Row{&S::chanaInBowl,     "chanaInBowl",     "Bowl_Chana.png",            {5, 55},     Raw,    1,    Absolute, 0,  &S::chanaBowl}.anchored({0, 0.5f}),
       {&S::chanaBowlFront,  "chanaBowlFront",  "bowl2.png",                 {1400, 225}, Design, 1,    Min,      11},
       {&S::chanaInMix,      "chanaInMix",      "Bowl_Big_1_Chana.png",      {498, 268},  Design, 0,    Absolute, 4},
       {&S::onionBowl,       "onionBowl",       "bowl1.png",                 {1400, 225}, Design, 1,    Min,      11},
    Row{&S::onionInBowl,     "onionInBowl",     "Bowl_Onion.png",            {5, 55},     Raw,    1,    Absolute, 0,  &S::onionBowl}.anchored({0, 0.5f}),
       {&S::onionBowlFront,  "onionBowlFront",  "bowl2.png",                 {1400, 225}, Design, 1,    Min,      11},
       {&S::onionInMix,      "onionInMix",      "Bowl_Big_1_Onion.png",      {498, 268},  Design, 0,    Absolute, 4},
       {&S::tomatoBowl,      "tomatoBowl",      "bowl1.png",                 {1400, 225}, Design, 1,    Min,      11},
    Row{&S::tomatoInBowl,    "tomatoInBowl",    "Bowl_Tomatoe.png",          {0, 60},     Raw,    1,    Absolute, 0,  &S::tomatoBowl}.anchored({0, 0.5f}),
       {&S::tomatoBowlFront, "tomatoBowlFront", "bowl2.png",                 {1400, 225}, Design, 1,    Min,      11},
       {&S::tomatoInMix,     "tomatoInMix",     "Bowl_Big_1_Tomatoe.png",    {498, 268},  Design, 0,    Absolute, 4},
       {&S::pourSpoon,       "pourSpoon",       "HotDog_Oil_spoon1.png",     {1400, 274}, Design, 1,    Min,      13},
    Row{&S::pourSpoonLoad,   "pourSpoonLoad",   "HotDog_Oil_spoon2.png",     {0, 23},     Raw,    1,    Absolute, 14, &S::pourSpoon}.anchored({0, 0.2f}).hide(),
       {&S::saltInMix,       "saltInMix",       "Pan_Salt.png",              {498, 268},  Design, 0,    Absolute, 4},
       {&S::bhajiBowl,       "bhajiBowl",       "bowl1.png",                 {1400, 225}, Design, 1,    Min,      11},
    Row{&S::bhajiInBowl,     "bhajiInBowl",     "Bowl_kothambari.png",       {0, 65},     Raw,    1,    Absolute, 0,  &S::bhajiBowl}.anchored({0, 0.5f}),
       {&S::bhajiBowlFront,  "bhajiBowlFront",  "bowl2.png",                 {1400, 225}, Design, 1,    Min,      11},
       {&S::bhajiInMix,      "bhajiInMix",      "Bowl_Big_1_kothambari.png", {498, 268},  Design, 0,    Absolute, 4},
       {&S::mixTool,         "mixTool",         "PP_Tool_1.png",             {1400, 230}, Design, 1,    Min,      12},
    Row{&S::mixFrame,        "mixFrame",        "Bowl_Big_1_Mix1.png",       {190, 135},  Raw,    1,    Absolute, 0,  &S::mixBowl}.hide(),
       {&S::puriDish,        "puriDish",        "Puri_dish.png",             {1400, 260}, Design, 1.4f, Min,      2},
};

// After the frame's pieces: the drop target over the mixing bowl, the probe, the brush that
// bites; after the bite spots, the eat-again button above the top edge and the salt.
constexpr Row kTargetRows[] = {
    Kitchen::dropTarget(&S::dropZone, "dropZone", {500, 485}),
    Kitchen::kDragProbe,
    {&S::biteBrush, "biteBrush", "Eat.png", {0, 0}, Raw, 1, Min, -1},
};
// The eat-again button's order of 80 puts it over eatCanvas at 15, so the picture of the plate
// doesn't cover it.
constexpr Row kLastRows[] = {
    {&S::eatAgainButton, "eatAgainButton", "BT_Eat Again.png", {568, 750}, Design, 1, Min, 80},
    Kitchen::kSaltShaker,
};
// clang-format on

}  // namespace

// The dish hook is called between the two skeleton halves, so it can use head members such as
// puriDish, while the tail's members are still null at that point. If initKitchen fails, nothing
// is built and the pointers stay null.
bool AssemblyScene::init() {
    if (!initKitchen()) return false;
    // With both modes at kNone no step is armed; the course has to set stepIndex before a touch
    // can pick anything up.
    stepIndex = assembly::Step::kNone;
    dragMode = assembly::Step::kNone;
    buildSkeletonHead();
    buildDishSprites();
    buildSkeletonTail();
    return true;
}

// Two row tables with a gap between them, because the falling pieces have their place in the
// middle of the build order.
void AssemblyScene::buildSkeletonHead() {
    buildRows(Kitchen::kBackdrop);
    buildRows(kHeadRows);
    // The back and front halves slide in from x -600 together, with the same one-second duration
    // and target. Different values would pull them apart and spoil the look of contents lying
    // between them, at orders 3 and 4 between 2 and 10.
    for (eng::Sprite* bowl : {mixBowl, mixBowlFront})
        bowl->runAction(eng::moveTo(1, GetPositionMin(assembly::kMixBowlPlace)));
    // A pointer to member can't name an array element, so these five can't be table rows. The
    // count must match the size of fallingPieces.
    for (int i = 0; i < 5; ++i) {
        fallingPieces[i] = makeSprite("fallingPieces[" + std::to_string(i) + "]", "Aloo_Part.png",
                                      GetPositionMin({556, 471}), 0.8f * minScale, 12);
        // All five start on the same point, so they stay hidden until a pour uses them.
        fallingPieces[i]->setVisible(false);
    }
    buildRows(kBowlRows);
}

// Needs the head and the dish's values first, since the bite spots are placed from dish().
void AssemblyScene::buildSkeletonTail() {
    buildNextButtons();
    buildTaskPopup();
    buildHintHand();
    buildRows(kTargetRows);

    // As large as the window, so sprites that CaptureState draws at their own positions appear in
    // the picture where they stood on screen. The casts drop any fraction of a pixel.
    auto canvas = eng::RenderTexture::create(eng::stage(), static_cast<int>(winSize.width),
                                             static_cast<int>(winSize.height));
    canvas->setName("eatCanvas");
    canvas->setPosition(winSize.width * 0.5f, winSize.height * 0.5f);
    canvas->setVisible(false);
    // The move hands the canvas to the layer and eatCanvas keeps only a plain pointer, so name,
    // position and visibility are set before this line.
    eatCanvas = add(std::move(canvas), 15);

    // Appends to biteSpots without clearing it, so it must run once per scene.
    buildBiteSpots();
    buildRows(kLastRows);
    buildMenuBarAndOverlay();
}

// Fills `out` only for the bite step; for other steps it returns false and leaves `out` untouched.
bool AssemblyScene::instructionFor(int step, Instruction& out) const {
    if (step != assembly::Step::kBite) return false;
    out.text = "Tap to Eat...";
    out.delayed = false;
    out.speech = "say_tap_to_eat.mp3";
    return true;
}
