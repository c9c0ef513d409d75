#include <iterator>
#include <string>

#include "assembly/assembly_scene.h"
#include "assembly/dish_values.h"
#include "engine/actions.h"
#include "engine/render_texture.h"
#include "kit/sprite_rows.h"

using kit::At;
using kit::Fit;
using Row = kit::SpriteRow<AssemblyScene>;
using S = AssemblyScene;

namespace {

// The mixing bowl and the first three ingredient bowls, up to the falling pieces.
constexpr Row kHeadRows[] = {
    {&S::table, "table", "Table_1.png", {568, 206}, At::Design, 1, Fit::Stretch, 0},
    {&S::mixBowl, "mixBowl", "Bowl_Big_1.png", {-600, 260}, At::Compress, 1, Fit::Min, 2},
    {&S::mixBowlFront,
     "mixBowlFront",
     "Bowl_Big_2.png",
     {-600, 260},
     At::Compress,
     1,
     Fit::Min,
     10},
    {&S::alooBowl, "alooBowl", "bowl1.png", {1400, 225}, At::Design, 1, Fit::Min, 11},
    {&S::alooInBowl,
     "alooInBowl",
     "Bowl_Aloo.png",
     {0, 55},
     At::Raw,
     1,
     Fit::Absolute,
     0,
     &S::alooBowl,
     {0, 0.5f}},
    {&S::alooBowlFront, "alooBowlFront", "bowl2.png", {1400, 225}, At::Design, 1, Fit::Min, 11},
    {&S::alooInMix,
     "alooInMix",
     "Bowl_Big_1_Aloo.png",
     {498, 248},
     At::Design,
     0,
     Fit::Absolute,
     3},
};

// The other bowls, the tomato spoon, the mixing tool and the dish.
constexpr Row kBowlRows[] = {
    {&S::chanaBowl, "chanaBowl", "bowl1.png", {1400, 225}, At::Design, 1, Fit::Min, 11},
    {&S::chanaInBowl,
     "chanaInBowl",
     "Bowl_Chana.png",
     {5, 55},
     At::Raw,
     1,
     Fit::Absolute,
     0,
     &S::chanaBowl,
     {0, 0.5f}},
    {&S::chanaBowlFront, "chanaBowlFront", "bowl2.png", {1400, 225}, At::Design, 1, Fit::Min, 11},
    {&S::chanaInMix,
     "chanaInMix",
     "Bowl_Big_1_Chana.png",
     {498, 268},
     At::Design,
     0,
     Fit::Absolute,
     4},
    {&S::onionBowl, "onionBowl", "bowl1.png", {1400, 225}, At::Design, 1, Fit::Min, 11},
    {&S::onionInBowl,
     "onionInBowl",
     "Bowl_Onion.png",
     {5, 55},
     At::Raw,
     1,
     Fit::Absolute,
     0,
     &S::onionBowl,
     {0, 0.5f}},
    {&S::onionBowlFront, "onionBowlFront", "bowl2.png", {1400, 225}, At::Design, 1, Fit::Min, 11},
    {&S::onionInMix,
     "onionInMix",
     "Bowl_Big_1_Onion.png",
     {498, 268},
     At::Design,
     0,
     Fit::Absolute,
     4},
    {&S::tomatoBowl, "tomatoBowl", "bowl1.png", {1400, 225}, At::Design, 1, Fit::Min, 11},
    {&S::tomatoInBowl,
     "tomatoInBowl",
     "Bowl_Tomatoe.png",
     {0, 60},
     At::Raw,
     1,
     Fit::Absolute,
     0,
     &S::tomatoBowl,
     {0, 0.5f}},
    {&S::tomatoBowlFront, "tomatoBowlFront", "bowl2.png", {1400, 225}, At::Design, 1, Fit::Min, 11},
    {&S::tomatoInMix,
     "tomatoInMix",
     "Bowl_Big_1_Tomatoe.png",
     {498, 268},
     At::Design,
     0,
     Fit::Absolute,
     4},
    {&S::pourSpoon, "pourSpoon", "HotDog_Oil_spoon1.png", {1400, 274}, At::Design, 1, Fit::Min, 13},
    {&S::pourSpoonLoad,
     "pourSpoonLoad",
     "HotDog_Oil_spoon2.png",
     {0, 23},
     At::Raw,
     1,
     Fit::Absolute,
     14,
     &S::pourSpoon,
     {0, 0.2f},
     true},
    {&S::saltInMix, "saltInMix", "Pan_Salt.png", {498, 268}, At::Design, 0, Fit::Absolute, 4},
    {&S::bhajiBowl, "bhajiBowl", "bowl1.png", {1400, 225}, At::Design, 1, Fit::Min, 11},
    {&S::bhajiInBowl,
     "bhajiInBowl",
     "Bowl_kothambari.png",
     {0, 65},
     At::Raw,
     1,
     Fit::Absolute,
     0,
     &S::bhajiBowl,
     {0, 0.5f}},
    {&S::bhajiBowlFront, "bhajiBowlFront", "bowl2.png", {1400, 225}, At::Design, 1, Fit::Min, 11},
    {&S::bhajiInMix,
     "bhajiInMix",
     "Bowl_Big_1_kothambari.png",
     {498, 268},
     At::Design,
     0,
     Fit::Absolute,
     4},
    {&S::mixTool, "mixTool", "PP_Tool_1.png", {1400, 230}, At::Design, 1, Fit::Min, 12},
    {&S::mixFrame,
     "mixFrame",
     "Bowl_Big_1_Mix1.png",
     {190, 135},
     At::Raw,
     1,
     Fit::Absolute,
     0,
     &S::mixBowl,
     {0.5f, 0.5f},
     true},
    {&S::puriDish, "puriDish", "Puri_dish.png", {1400, 260}, At::Design, 1.4f, Fit::Min, 2},
};

// The invisible probe and the eating pieces, after the frame's pieces.
constexpr Row kTailRows[] = {
    {&S::dragProbe, "dragProbe", "Dummy_1_1.png", {2000, 2000}, At::Design, 1, Fit::Min, 200},
    {&S::biteBrush, "biteBrush", "Eat.png", {0, 0}, At::Raw, 1, Fit::Min, -1},
};

}  // namespace

bool AssemblyScene::init() {
    if (!initKitchen()) return false;
    stepIndex = assembly::Step::kNone;
    dragMode = assembly::Step::kNone;
    buildSkeletonHead();
    buildDishSprites();
    buildSkeletonTail();
    return true;
}

void AssemblyScene::buildSkeletonHead() {
    background = makeBackground("background", "BG_1.png", 0);
    buildRows(kHeadRows);
    for (eng::Sprite* bowl : {mixBowl, mixBowlFront})
        bowl->runAction(eng::moveTo(1, GetPositionMin({500, 260})));
    for (int i = 0; i < 5; ++i) {
        fallingPieces[i] = makeSprite("fallingPieces[" + std::to_string(i) + "]", "Aloo_Part.png",
                                      GetPositionMin({556, 471}), 0.8f * minScale, 12);
        fallingPieces[i]->setVisible(false);
    }
    buildRows(kBowlRows);
}

void AssemblyScene::buildSkeletonTail() {
    buildNextButtons();
    buildTaskPopup();
    buildHintHand();
    dropZone = makeSprite("dropZone", "Hotdog_bread_1.png", GetPositionMinCompress({500, 485}),
                          0.65f * minScale, 0.5f * minScale, 200);
    dropZone->setOpacity(0);
    buildRows(kTailRows);
    dragProbe->setOpacity(0);

    auto canvas = eng::RenderTexture::create(static_cast<int>(winSize.width),
                                             static_cast<int>(winSize.height));
    canvas->setName("eatCanvas");
    canvas->setPosition(winSize.width * 0.5f, winSize.height * 0.5f);
    canvas->setVisible(false);
    eatCanvas = add(std::move(canvas), 15);

    const assembly::DishValues& values = dish();
    for (std::size_t i = 0; i < values.biteSpotCount; ++i) {
        eng::Sprite* spot = makeSprite("biteSpots[" + std::to_string(i) + "]", "Eat.png",
                                       GetPositionMin(values.biteSpots[i]), minScale, -100);
        spot->setTag(1);
        biteSpots.push_back(spot);
    }
    eatAgainButton =
        makeSprite("eatAgainButton", "BT_Eat Again.png", GetPositionMin({568, 750}), minScale, 80);
    saltShaker = makeSprite("saltShaker", "Salt.png", GetPositionMin({1400, 210}), minScale, 10);
    buildMenuBarAndOverlay();
}

bool AssemblyScene::instructionFor(int step, Instruction& out) const {
    if (step != assembly::Step::kBite) return false;
    out.text = "Tap to Eat...";
    out.delayed = false;
    return true;
}
