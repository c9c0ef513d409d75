/*
 * Plays the dough stage, with touches and action callbacks taking turns. A powder slides in, is
 * dragged onto the drop zone and poured; its layer grows in the bowl, its container leaves, and
 * the row's nextOffer brings on the next: flour, salt, suji, then the water cup. A tap pours the
 * water, and the spoon is dragged in and stirs for five seconds before Show_Next is called.
 * stepIndex decides what touchDough may start and dragMode what dragDough moves; a drop clears
 * both, so one drag pours once.
 */
#include "engine/actions.h"
#include "kitchen/dough_bowl.h"
#include "kitchen/play_area.h"

namespace kitchen {

// The three powders poured into the bowl differ only in these values (design coordinates,
// placed stretched).
struct PowderRow {
    int step;  // stepIndex of the offer, and the dragMode of its drag
    // Pointers to members let the table be built without a PlayArea; the shared routines apply
    // them to the running scene with this->*.
    eng::Sprite* PlayArea::*container;
    eng::Vec2 entry;
    eng::Vec2 waiting;
    double entrySeconds;
    // False leaves the touch state as it is: for flour, InstructionCallAfter turns touch on when
    // the bowl has arrived.
    bool touchOnWhenOffered;
    const char* imageAtDrop;  // null: the container keeps its picture
    float pourAngle;
    eng::Vec2 pourPlace;
    const char* particleFile;
    eng::Sprite* PlayArea::*layerInBowl;
    // Called once the layer in the bowl has grown, and nextOffer once the container has left. The
    // reset wrapper must pass the same powder's row, or another container would leave.
    void (PlayArea::*reset)();
    void (PlayArea::*nextOffer)();
};

}  // namespace kitchen

using namespace kitchen;
using S = PlayArea;

namespace {

// Where the spoon is put in the bowl and comes back to on each turn of its stirring. The
// stirring is drawn with the bowl, so that the spoon stays in it on any window's shape.
constexpr eng::Vec2 kStirRest{562, 417};

// Step, container, entry, waiting place, entry seconds, touch on when offered, picture at the
// drop, pour angle, pour place, particles, layer in the bowl, reset, next offer.
// clang-format off
constexpr PowderRow kPowders[] = {
    {Step::kFlour, &S::flourBag,   {1400, 276}, {950, 276}, 1.0, false, "Flour2.png", -50,  {750, 425}, "flour.plist", &S::flourInBowl, &S::FlourReset, &S::Salt_Tool_True},
    {Step::kSalt,  &S::saltShaker, {1400, 224}, {950, 224}, 2.0, true,  nullptr,      -120, {685, 490}, "flour.plist", &S::saltInBowl,  &S::SaltReset,  &S::Suji_Tool_True},
    {Step::kSuji,  &S::sujiBag,    {1400, 224}, {950, 224}, 1.0, false, nullptr,      -50,  {710, 430}, "Suji.plist",  &S::sujiInBowl,  &S::Suji_Reset, &S::Water_Tool_True},
};
// clang-format on

enum Powder { kFlour, kSalt, kSuji };

// The powder whose step (and drag mode) is `step`; null when none belongs to it.
const PowderRow* powderForStep(int step) {
    for (const PowderRow& row : kPowders)
        if (row.step == step) return &row;
    return nullptr;
}

}  // namespace

void PlayArea::Flour_Tool_True() {
    offerPowder(kPowders[kFlour]);
}
void PlayArea::FlourReset() {
    resetPowder(kPowders[kFlour]);
}
void PlayArea::Salt_Tool_True() {
    offerPowder(kPowders[kSalt]);
}
void PlayArea::SaltReset() {
    resetPowder(kPowders[kSalt]);
}
void PlayArea::Suji_Tool_True() {
    offerPowder(kPowders[kSuji]);
}
void PlayArea::Suji_Reset() {
    resetPowder(kPowders[kSuji]);
}

// Returns true whenever a dough step is current, even if the touch misses its target; false means
// the step belongs elsewhere.
bool PlayArea::touchDough() {
    if (const PowderRow* row = powderForStep(stepIndex)) {
        if (touched(this->*row->container)) pickUp(row->step);
        return true;
    }
    if (stepIndex == Step::kWater) {
        if (touched(waterCupBack)) pourWater();
        return true;
    }
    if (stepIndex == Step::kMix) {
        if (touched(mixTool)) {
            pickUp(Step::kMix);
            mixTool->setRotation(-50);
        }
        return true;
    }
    return false;
}

bool PlayArea::dragDough(eng::Vec2 p) {
    if (const PowderRow* row = powderForStep(dragMode)) {
        if (follow(this->*row->container, p, dropZone)) pourPowder(*row);
        return true;
    }
    if (dragMode == Step::kMix) {
        if (follow(mixTool, p, dropZone)) startMixing();
        return true;
    }
    return false;
}

// The step opens as the container starts to move, but the hint waits for its arrival: one second
// for flour and suji, two for salt.
void PlayArea::offerPowder(const PowderRow& row) {
    stepIndex = row.step;
    if (row.touchOnWhenOffered) TouchEnable(true);
    eng::Sprite* container = this->*row.container;
    container->setPosition(GetPositionMin(row.entry));
    container->runAction(eng::sequence(eng::moveTo(row.entrySeconds, GetPositionMin(row.waiting)),
                                       eng::call([this] { HandMoveCall(); })));
}

void PlayArea::pourPowder(const PowderRow& row) {
    // Closed before the actions start: later moves of the same finger find no row, and touches
    // find none until nextOffer opens a step.
    stepIndex = Step::kNone;
    dragMode = Step::kNone;
    eng::Sprite* container = this->*row.container;
    if (row.imageAtDrop) container->setImage(row.imageAtDrop);
    container->runAction(eng::rotateTo(0.5, row.pourAngle));
    container->setPosition(GetPositionMin(row.pourPlace));
    const char* particleFile = row.particleFile;
    // The tilt takes 0.5 seconds, so the particles wait as long. They are hidden at 0.5 + 0.3 + 4
    // = 4.8 seconds, before the next offer at about 5.5: 4 for the layer to grow and 1.5 for
    // resetPowder.
    container->runAction(eng::sequence(eng::delay(0.5), eng::call([this, particleFile] {
                                           CallPartical(GetPositionMin({640, 440}), particleFile);
                                       }),
                                       eng::call([this] { CallSound("add_powder.mp3"); }),
                                       eng::delay(0.3), eng::delay(4),
                                       eng::call([this] { SaltPartclHide(); })));
    container->runAction(
        eng::sequence(eng::delay(2), eng::call([this] { CallSound("add_powder.mp3"); })));
    const auto reset = row.reset;
    (this->*row.layerInBowl)
        ->runAction(eng::sequence(eng::show(), eng::scaleTo(4, 1),
                                  eng::call([this, reset] { (this->*reset)(); }),
                                  eng::call([this] { RandomSound(); })));
}

// The containers leave along y 276 whatever their waiting height: the salt shaker, offered at 224,
// goes to 276 first. The next offer comes last, so that the waiting place is free by then.
void PlayArea::resetPowder(const PowderRow& row) {
    parkProbe({2000, 2000});
    const auto next = row.nextOffer;
    (this->*row.container)
        ->runAction(eng::sequence(eng::delay(0.3), eng::rotateTo(0.3, 0),
                                  eng::moveTo(0.3, GetPositionMin({950, 276})), eng::delay(0.3),
                                  eng::moveTo(0.3, GetPositionMin({1400, 276})),
                                  eng::call([this, next] { (this->*next)(); })));
}

void PlayArea::SaltPartclHide() {
    if (particle) particle->setVisible(false);
}

// The cup is drawn as three layers, which need equal delays and durations to stay together. Just
// one of them carries the callback, so the hint is called once, after 0.5 + 1.5 = 2 seconds.
void PlayArea::Water_Tool_True() {
    stepIndex = Step::kWater;
    for (eng::Sprite* layer : {waterCupWater, waterCupBack})
        layer->runAction(
            eng::sequence(eng::delay(0.5), eng::moveTo(1.5, GetPositionMin({930, 255}))));
    waterCupFront->runAction(eng::sequence(eng::delay(0.5),
                                           eng::moveTo(1.5, GetPositionMin({930, 255})),
                                           eng::call([this] { HandMoveCall(); })));
}

void PlayArea::pourWater() {
    hintHand->stopAllActions();
    hintHand->setVisible(false);
    stepIndex = Step::kNone;
    TouchEnable(false);
    // On the special widths the cup pours 60 units lower (505 becomes 445, 490 becomes 430). The
    // stream is placed only there; otherwise it keeps the position it has.
    const bool special = specialWidth();
    const eng::Vec2 tipPlace = GetPositionMin(special ? eng::Vec2{669, 445} : eng::Vec2{669, 505});
    const eng::Vec2 pourEnd = GetPositionMin(special ? eng::Vec2{735, 430} : eng::Vec2{735, 490});
    if (special) waterStream->setPosition(GetPositionMin({565, 349}));
    for (eng::Sprite* layer : {waterCupWater, waterCupBack, waterCupFront}) {
        // A relative turn, undone by the rotateBy of +80 further down: the two must stay opposite,
        // or the cup would end up tilted.
        layer->runAction(eng::rotateBy(0.15, -80));
        layer->setPosition(tipPlace);
    }

    waterStream->runAction(eng::sequence(eng::delay(0.15), eng::show()));
    waterStream->runAction(eng::sequence(eng::call([this] { CallSound("add_water.mp3"); })));
    waterStream->runAction(
        eng::sequence(eng::delay(1.6), eng::call([this] { CallSound("add_water.mp3"); })));
    waterStream->runAction(eng::sequence(eng::delay(3.55), eng::hide()));

    // The water shrinks flat as the cup tips.
    waterCupWater->runAction(
        eng::sequence(eng::delay(0.15),
                      eng::spawn(eng::scaleTo(3.5, 0.6f * minScale, 0), eng::moveTo(3.5, pourEnd)),
                      eng::hide(), eng::call([this] { WaterFinish(); })));
    for (eng::Sprite* layer : {waterCupWater, waterCupBack, waterCupFront})
        layer->runAction(eng::sequence(eng::delay(3.5), eng::rotateBy(0.1, 80),
                                       eng::moveTo(1, GetPositionMin({925, 205}))));

    // The water is full at 0.3 + 3.5 = 3.8 seconds, and Mix_Tool_True follows a second later, at
    // 4.8. The cup is back at 3.5 + 0.1 + 1 = 4.6, so a shorter pause would send it away while it
    // is still returning.
    waterInBowl->runAction(
        eng::sequence(eng::delay(0.3), eng::scaleTo(3.5, 1), eng::call([this] {
                          CallPartical(GetPositionMin({548, 325}), "explosion_0.plist");
                      }),
                      eng::call([this] { RandomSound(); }), eng::delay(1),
                      eng::call([this] { Mix_Tool_True(); })));
}

// Reached at 0.15 + 3.5 = 3.65 seconds, just after the stream's own hide at 3.55.
void PlayArea::WaterFinish() {
    waterStream->stopAllActions();
    waterStream->setVisible(false);
}

void PlayArea::Mix_Tool_True() {
    stepIndex = Step::kMix;
    for (eng::Sprite* layer : {waterCupWater, waterCupBack, waterCupFront})
        layer->runAction(eng::sequence(eng::delay(0), eng::moveTo(1, GetPositionMin({1400, 205}))));
    TouchEnable(true);
    mixTool->setPosition(GetPositionMin({1400, 230}));
    mixTool->runAction(eng::sequence(eng::moveTo(1, GetPositionMin({950, 224})),
                                     eng::call([this] { HandMoveCall(); })));
}

void PlayArea::startMixing() {
    stepIndex = Step::kNone;
    dragMode = Step::kNone;
    const eng::Vec2 rest = GetPositionBeside(kDoughBowlPlace, kStirRest);
    mixTool->setPosition(rest);
    mixFrame->setVisible(true);
    mixFrame->runAction(eng::repeatForever(
        eng::animate({"Pan1_Mix_01.png", "Pan1_Mix_02.png", "Pan1_Mix_03.png"}, 0.4)));
    mixTool->setImage("Mix_tool2.png");
    mixTool->runAction(eng::repeatForever(eng::sequence(
        eng::delay(0), eng::moveTo(0.5, GetPositionBeside(kDoughBowlPlace, {456, 345})),
        eng::delay(0), eng::moveTo(0.5, GetPositionBeside(kDoughBowlPlace, {562, 318})),
        eng::moveTo(0.5, GetPositionBeside(kDoughBowlPlace, {683, 345})), eng::moveTo(0.5, rest))));
    // One round of stirring is four moves of 0.5 seconds, so five seconds end half-way through the
    // third round, near {562, 318}. Mix_Cmplt therefore has to put the spoon back at its rest
    // itself.
    scheduleOnce(
        "Mix_Cmplt", [this](float dt) { Mix_Cmplt(dt); }, 5);
}

void PlayArea::Mix_Cmplt(float) {
    // The stirring repeats forever and would compete with the exit moves below for the spoon's
    // position.
    mixTool->stopAllActions();
    mixTool->setImage("Mix_tool1.png");
    mixTool->setPosition(GetPositionBeside(kDoughBowlPlace, kStirRest));
    // The mixing stops on its middle picture: that is the dough.
    mixFrame->stopAllActions();
    mixFrame->setImage("Pan1_Mix_02.png");
    // The dough picture replaces the separate ingredient layers, which would otherwise remain
    // visible with it.
    for (eng::Sprite* layer : {waterInBowl, flourInBowl, saltInBowl, sujiInBowl})
        layer->setVisible(false);
    mixTool->runAction(eng::sequence(eng::delay(0.5), eng::moveTo(0.5, GetPositionMin({950, 224})),
                                     eng::delay(0.5), eng::moveTo(0.5, GetPositionMin({1400, 224})),
                                     eng::call([this] { Show_Next(); }),
                                     eng::call([this] { RandomSound(); })));
}
