#include "engine/actions.h"
#include "kitchen/play_area.h"

bool PlayArea::init() {
    if (!initKitchen()) return false;
    puri1Out = puri2Out = puri3Out = 1;
    stepIndex = kitchen::Step::kNone;
    dragMode = kitchen::Step::kNone;
    buildIngredients();
    buildBowl();
    buildRollingAndDish();
    buildStoveAndPan();
    buildNextButtons();
    buildTaskPopup();
    buildHintHand();
    buildTargetsAndClock();
    timerSeconds = 10;
    timerMinutes = 0;
    buildMenuBarAndOverlay();
    return true;
}

bool PlayArea::instructionFor(int step, Instruction& out) const {
    if (step != kitchen::Step::kTaskPopUp) return false;
    out.text = "Add ingredient into \nPam and Mix it..";
    out.delayed = true;
    return true;
}

void PlayArea::buildIngredients() {
    background = makeBackground("background", "BG_1.png", 0);
    table = makeSprite("table", "Table_1.png", GetPositionMin({568, 206}), scaleX, scaleY, 0);
    flourBag = makeSprite("flourBag", "Flour.png", GetPositionMin({1400, 276}), minScale, 10);
    saltShaker = makeSprite("saltShaker", "Salt.png", GetPositionMin({1400, 210}), minScale, 10);
    deskCup = makeSprite("deskCup", "cup1_Desk.png", GetPositionMin({1400, 224}), minScale, 10);
    sujiBag = makeSprite("sujiBag", "Suji_Flour.png", GetPositionMin({1400, 230}), minScale, 10);
    const eng::Vec2 cupStart = GetPositionMin({1500, 255});
    waterCupBack = makeSprite("waterCupBack", "cup2_0.png", cupStart, minScale, 10);
    waterCupWater = makeSprite("waterCupWater", "cup2_water.png", cupStart, minScale, 10);
    waterCupFront = makeSprite("waterCupFront", "cup2_1.png", cupStart, minScale, 10);
    waterStream = makeSprite("waterStream", "water1.png", GetPositionMin({565, 389}), minScale, 5);
    waterStream->setVisible(false);
}

void PlayArea::buildBowl() {
    mixBowl =
        makeSprite("mixBowl", "Bowl_pan1.png", GetPositionMinCompress({-568, 240}), minScale, 1);
    // The layers inside the bowl stack in creation order, the mixing picture on top.
    flourInBowl = makeSprite("flourInBowl", "Pan1_Flour.png", {190, 140}, 0, 0, mixBowl);
    saltInBowl = makeSprite("saltInBowl", "Pan1_Salt.png", {190, 160}, 0, 0, mixBowl);
    sujiInBowl = makeSprite("sujiInBowl", "Pan1_suji.png", {190, 160}, 0, 0, mixBowl);
    waterInBowl = makeSprite("waterInBowl", "Pan1_Water.png", {190, 120}, 0, 0, mixBowl);
    mixFrame = makeSprite("mixFrame", "Pan1_Mix_01.png", {190, 140}, 1, 0, mixBowl);
    mixFrame->setVisible(false);
    mixBowlFront = makeSprite("mixBowlFront", "Bowl_pan2.png", GetPositionMinCompress({-568, 250}),
                              minScale, 5);
    mixTool = makeSprite("mixTool", "Mix_tool1.png", GetPositionMin({1400, 230}), minScale, 4);
}

void PlayArea::buildRollingAndDish() {
    rollingBoard = makeSprite("rollingBoard", "Rolling_Bord.png",
                              GetPositionMinCompress({1600, 240}), minScale, 3);
    roller =
        makeSprite("roller", "Rorring_01.png", GetPositionMin({1600, 330}), 0.55f * minScale, 10);
    doughBall = makeSprite("doughBall", "Flour_golla_1.png", GetPositionMinCompress({150, 411}),
                           minScale, 6);
    doughBall->setVisible(false);
    puriDish = makeSprite("puriDish", "Dish.png", GetPositionMin({1400, 343}), minScale, 2);
    puri1 =
        makeSprite("puri1", "Flour_golla_3.png", GetPositionMin({947, 351}), 0.8f * minScale, 3);
    puri2 =
        makeSprite("puri2", "Flour_golla_3.png", GetPositionMin({985, 350}), 0.8f * minScale, 3);
    puri3 =
        makeSprite("puri3", "Flour_golla_3.png", GetPositionMin({1023, 345}), 0.8f * minScale, 3);
    for (eng::Sprite* puri : {puri1, puri2, puri3}) puri->setVisible(false);

    const eng::Vec2 bubblePlace{50 * scaleX, 50 * scaleY};
    bubble3 = makeSprite("bubble3", "Bubble_01.png", bubblePlace, minScale, 10, puri3);
    bubble2 = makeSprite("bubble2", "Bubble_01.png", bubblePlace, minScale, 10, puri2);
    bubble1 = makeSprite("bubble1", "Bubble_01.png", bubblePlace, minScale, 10, puri1);
    for (eng::Sprite* bubble : {bubble3, bubble2, bubble1}) {
        bubble->setVisible(false);
        bubble->runAction(
            eng::repeatForever(eng::animate({"Bubble_01.png", "Bubble_02.png"}, 0.3, 2)));
    }
}

void PlayArea::buildStoveAndPan() {
    stove = makeSprite("stove", "Stove.png", GetPositionMinCompress({-600, 260}), minScale, 0);
    stoveFlame =
        makeSprite("stoveFlame", "stove2.png", GetPositionMinCompress({-600, 294}), minScale, 1);
    stoveFlame->setVisible(false);
    stoveKnob = makeSprite("stoveKnob", "Stove_BT_1.png", GetPositionMinCompress({-600, 115}),
                           0.2f * minScale, 200);
    stoveKnob->setVisible(false);
    stoveKnob->setAnchor({0.5f, 0.0f});  // grows upwards from its bottom centre
    knobDim = makeBackground("knobDim", "BG_CompleteQuestion.png", 190);
    knobDim->setVisible(false);
    stoveKnobPanel = makeSprite("stoveKnobPanel", "Stove_BT_BG_1.png",
                                GetPositionMinCompress({-600, 164}), minScale, 1);
    panBack = makeSprite("panBack", "pan1.png", GetPositionMinCompress({-600, 425}), minScale, 3);
    panFront = makeSprite("panFront", "pan2.png", GetPositionMinCompress({-600, 425}), minScale, 7);

    auto grid = eng::GridContainer::create();
    grid->setName("oilWavesContainer");
    oilWavesContainer = add(std::move(grid), 4);
    panOilWaves = makeSprite("panOilWaves", "pan_oil2.png", GetPositionMinCompress({-600, 431}), 0,
                             4, oilWavesContainer);
    oilWavesContainer->runAction(eng::repeatForever(eng::waves(30, 15, 10, 8, 7)));

    panOil = makeSprite("panOil", "pan_oil2.png", GetPositionMinCompress({571, 431}), minScale, 4);
    panOil->setOpacity(0);
    oilBottle = makeSprite("oilBottle", "Oil.png", GetPositionMin({1400, 278}), minScale, 8);
    oilStream = makeSprite("oilStream", "burger_oil_ani_01.png", {-15, 267}, 1, 5, oilBottle);
    oilStream->setVisible(false);
    oilStream->setRotation(80);

    fryToolBack =
        makeSprite("fryToolBack", "Tool1.png", GetPositionMinCompress({-600, 280}), minScale, 13);
    fryToolFront =
        makeSprite("fryToolFront", "Tool2.png", GetPositionMinCompress({-600, 280}), minScale, 17);
    for (eng::Sprite* layer : {fryToolBack, fryToolFront}) {
        layer->setAnchor({0.9f, 0.9f});
        layer->setRotation(-20);
    }
}

void PlayArea::buildTargetsAndClock() {
    panDropZone =
        makeSprite("panDropZone", "Hotdog_bread_1.png", GetPositionMinCompress({534, 427}),
                   0.65f * minScale, 0.5f * minScale, 200);
    panDropZone->setOpacity(0);
    dropZone = makeSprite("dropZone", "Hotdog_bread_1.png", GetPositionMinCompress({568, 455}),
                          0.65f * minScale, 0.5f * minScale, 200);
    dropZone->setOpacity(0);
    dragProbe =
        makeSprite("dragProbe", "Dummy_1_1.png", GetPositionMin({2000, 2000}), minScale, 200);
    dragProbe->setOpacity(0);
    timerClock = makeSprite("timerClock", "Timer.png", GetPositionMin({100, 192}), minScale, 200);
    timerClock->setVisible(false);
    timerLabel = makeLabel("timerLabel", "00:00", 35, {65, 30}, 202, timerClock);
    timerLabel->setVisible(false);
}
