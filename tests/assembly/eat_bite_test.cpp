#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/assembly/eat_fixture.h"

// These tests set the plate out directly (servePlate), open bite eating at step 39 and take
// the picture with CaptureState, as the eat-again button of step 40 does.
class BiteEating : public EatingTest {
  protected:
    void serveForBites() {
        servePlate();
        // servePlate leaves stepIndex at kNone, so the step is set after it.
        scene->stepIndex = Step::kBite;
        scene->CaptureState();
    }
    // Bites in index order from first to the end; the scene reaches kAllBitten only if the spots
    // before first are bitten already. With 20 spots, biteAllFrom(11) makes nine bites.
    void biteAllFrom(std::size_t first) {
        for (std::size_t i = first; i < scene->biteSpots.size(); ++i) biteSpot(i);
    }
};

const Dish kBitingDishes[] = {kDishes[0], kDishes[2]};

TEST_P(BiteEating, TheCaptureShowsThePlateInsteadOfItsSprites) {
    servePlate();
    const unsigned before = scene->eatCanvas->drawCount();
    scene->stepIndex = Step::kBite;
    scene->CaptureState();
    const std::vector<PlatePiece> plate = plateOf(*scene);
    // Pani Puri has 3 kinds on 3 puris, so 9 pieces and 12 draws; Sev Puri has 9 kinds, so 27
    // pieces and 30 draws.
    EXPECT_EQ(scene->eatCanvas->drawCount() - before, 3 + plate.size())
        << "background, table, dish and every piece of the plate";
    EXPECT_TRUE(scene->eatCanvas->visible());
    EXPECT_EQ(scene->eatCanvas->position(), design({568, 320}));
    for (const PlatePiece& piece : plate)
        EXPECT_FALSE(piece.sprite->visible()) << piece.sprite->name();
    for (eng::Sprite* kept : {scene->background, scene->table, scene->puriDish})
        EXPECT_TRUE(kept->visible()) << kept->name();
}

TEST_P(BiteEating, EverySpotBittenInTurnEndsWithTheButton) {
    serveForBites();
    for (std::size_t i = 0; i < scene->biteSpots.size(); ++i) {
        EXPECT_EQ(scene->stepIndex, Step::kBite) << "before spot " << i;
        biteSpot(i);
        EXPECT_EQ(scene->biteSpots[i]->tag(), 2) << "spot " << i;
        EXPECT_EQ(bitten(), static_cast<int>(i) + 1) << "one bite, one spot";
    }
    EXPECT_EQ(scene->stepIndex, Step::kAllBitten);
    EXPECT_EQ(eatSounds(), scene->biteSpots.size());
    EXPECT_FALSE(scene->eatCanvas->visible());
    for (const PlatePiece& piece : plateOf(*scene))
        EXPECT_TRUE(piece.sprite->visible()) << piece.sprite->name();
    // The step has changed already; the wait gives the button time to arrive before its place is
    // checked.
    wait(1.1);
    EXPECT_TRUE(scene->eatAgainButton->visible());
    EXPECT_EQ(scene->eatAgainButton->position(), design({568, 320}));
}

TEST_P(BiteEating, ABiteOverSeveralSpotsMarksTheFirstOnly) {
    serveForBites();
    // Halfway between the first two spots the bite covers both.
    const eng::Vec2 between =
        (scene->biteSpots[0]->position() + scene->biteSpots[1]->position()) * 0.5f;
    ASSERT_TRUE(scene->biteBrush->boundingBox().size.width > 0);
    // onPuriNear moves the point onto a puri, since a tap off the puris bites nothing.
    tap(onPuriNear(between));
    // Without this overlap the single bite counted below would prove nothing about a choice
    // between two spots.
    ASSERT_TRUE(scene->biteBrush->boundingBox().intersects(scene->biteSpots[1]->boundingBox()));
    EXPECT_EQ(scene->biteSpots[0]->tag(), 2);
    EXPECT_EQ(bitten(), 1);
    EXPECT_EQ(trace.where("bite").count(), 1u);
}

TEST_P(BiteEating, AMissOffThePurisBitesNothing) {
    serveForBites();
    // Counted after the capture, so its own draws stay out of the comparison.
    const unsigned draws = scene->eatCanvas->drawCount();
    tap(design({1050, 60}));
    EXPECT_EQ(bitten(), 0);
    EXPECT_EQ(eatSounds(), 0u);
    EXPECT_EQ(scene->eatCanvas->drawCount(), draws);
}

TEST_P(BiteEating, AtStepFortyAMissReturnsToThirtyNineWithoutANewPicture) {
    serveForBites();
    biteAllFrom(0);
    ASSERT_EQ(scene->stepIndex, Step::kAllBitten);
    wait(1.1);
    const unsigned draws = scene->eatCanvas->drawCount();

    tap(design({1050, 60}));
    EXPECT_EQ(scene->stepIndex, Step::kBite);
    EXPECT_EQ(scene->eatCanvas->drawCount(), draws);
    EXPECT_FALSE(scene->eatCanvas->visible());
    // The one capture is from serveForBites; the miss changes the step but leaves the spots bitten
    // and the picture hidden.
    EXPECT_EQ(captures(), 1u);
    EXPECT_EQ(bitten(), static_cast<int>(scene->biteSpots.size()));

    // The button, still shown, starts a new round of bites.
    tapNode(scene->eatAgainButton);
    EXPECT_EQ(scene->stepIndex, Step::kBite);
    EXPECT_EQ(captures(), 2u);
    EXPECT_EQ(bitten(), 0);
}

TEST_P(BiteEating, TheButtonAtStepFortyStartsAFreshRound) {
    serveForBites();
    biteAllFrom(0);
    wait(1.1);
    tapNode(scene->eatAgainButton);
    EXPECT_EQ(scene->stepIndex, Step::kBite);
    EXPECT_EQ(captures(), 2u);
    EXPECT_TRUE(scene->eatCanvas->visible());
    EXPECT_FALSE(scene->eatAgainButton->visible());
    EXPECT_EQ(scene->eatAgainButton->position(), design({568, 750}));
    EXPECT_EQ(scene->menuOpen, 0) << "the button closes the menu bar";
    for (const PlatePiece& piece : plateOf(*scene))
        EXPECT_FALSE(piece.sprite->visible()) << piece.sprite->name();
    wait(1.6);  // the menu bar's animation holds touches off
    biteAllFrom(0);
    EXPECT_EQ(scene->stepIndex, Step::kAllBitten);
}

// The picture of the plate lies over the whole window; the menu bar stays above it, and a
// child's tap on it works the bar rather than biting.
TEST_P(BiteEating, TheMenuBarStaysOverThePictureAndAnswersWhileThePlateIsBitten) {
    serveForBites();
    ASSERT_TRUE(scene->eatCanvas->visible());
    for (eng::Sprite* button : {scene->settingButton, scene->backButton, scene->musicButton,
                                scene->likeButton, scene->shareButton}) {
        EXPECT_GT(button->z(), scene->eatCanvas->z()) << button->name();
        EXPECT_TRUE(button->visible()) << button->name();
    }
    EXPECT_GT(scene->settingButton->z(), scene->backButton->z()) << "the items wait under it";
    biteSpot(0);
    tapNode(scene->settingButton);
    EXPECT_EQ(scene->menuOpen, 1);
    // Still one: the tap landed on the button, which lies over the picture, and did not bite as
    // well.
    EXPECT_EQ(bitten(), 1);
    wait(1.3);  // the bar opens with touches off
    biteSpot(1);
    EXPECT_EQ(bitten(), 2) << "bites go on with the bar open";
}

// Window shapes from square to 32:9.
struct Shape {
    const char* name;
    eng::Size size;
};
constexpr Shape kShapes[] = {
    {"640 x 640", {640, 640}},   {"1000 x 1000", {1000, 1000}}, {"1080 x 1080", {1080, 1080}},
    {"1024 x 768", {1024, 768}}, {"1136 x 640", {1136, 640}},   {"2400 x 1080", {2400, 1080}},
    {"2272 x 640", {2272, 640}}, {"3840 x 1080", {3840, 1080}}, {"5120 x 1440", {5120, 1440}},
};

// The puri each bite spot belongs to, by puri number, spot by spot.
const std::map<std::string, std::vector<int>> kSpotPuris = {
    {"SevPuri", {1, 1, 1, 1, 2, 2, 2, 2, 3, 2, 2, 2, 2, 3, 3, 3, 3, 3, 1, 3}},
    {"PaniPuri", {1, 1, 2, 2, 1, 3, 2, 3, 3}},
};

// At every shape each spot lies on its own puri and a bite on that puri, as near the spot as
// the puri allows, takes it: the plate can be bitten away whatever the window.
TEST_P(BiteEating, EverySpotLiesOnItsPuriAndIsBittenThereAtEveryShape) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        finish();
        window = shape.size;
        SetUp();
        serveForBites();
        const std::vector<int>& owners = kSpotPuris.at(scene->className());
        ASSERT_EQ(scene->biteSpots.size(), owners.size());
        for (std::size_t i = 0; i < owners.size(); ++i) {
            const eng::Sprite* spot = scene->biteSpots[i];
            const eng::Rect box = puri(owners[i])->boundingBox();
            EXPECT_TRUE(spot->boundingBox().intersects(box)) << "spot " << i << " off its puri";
            const eng::Vec2 p = spot->position();
            tap({std::clamp(p.x, box.minX() + 1, box.maxX() - 1),
                 std::clamp(p.y, box.minY() + 1, box.maxY() - 1)});
            EXPECT_EQ(spot->tag(), 2) << "spot " << i << " out of reach";
        }
        EXPECT_EQ(scene->stepIndex, Step::kAllBitten);
    }
}

INSTANTIATE_TEST_SUITE_P(Dishes, BiteEating, ::testing::ValuesIn(kBitingDishes), dishName);

// Two Sev Puri spots lie on one point: each needs its own bite.
using SevPuriBites = BiteEating;

TEST_P(SevPuriBites, TheTwoSpotsOnOnePointNeedTwoBites) {
    serveForBites();
    ASSERT_EQ(scene->biteSpots[9]->position(), scene->biteSpots[10]->position());
    ASSERT_EQ(scene->biteSpots[9]->position(), design({690, 337}));
    // A bite marks the first unbitten spot it covers, so the lower spots go first; the shared
    // point then gives spot 9 to one bite and spot 10 to the next.
    for (std::size_t i = 0; i < 9; ++i) biteSpot(i);
    biteSpot(9);
    EXPECT_EQ(scene->biteSpots[9]->tag(), 2);
    EXPECT_EQ(scene->biteSpots[10]->tag(), 1);
    biteSpot(10);
    EXPECT_EQ(scene->biteSpots[10]->tag(), 2);
    EXPECT_EQ(bitten(), 11);
    biteAllFrom(11);
    EXPECT_EQ(scene->stepIndex, Step::kAllBitten);
}

// Pani Puri has nine spots, 0 to 8, so indices 9 and 10 would run past its list; this suite takes
// Sev Puri alone.
INSTANTIATE_TEST_SUITE_P(Dishes, SevPuriBites, ::testing::Values(kDishes[2]), dishName);

// Dahi Puri is eaten by tap only: its steps 39 and 40 answer no touch.
using DahiPuriBites = EatingTest;

TEST_P(DahiPuriBites, StepsThirtyNineAndFortyAnswerNoTouch) {
    servePlate();
    const unsigned draws = scene->eatCanvas->drawCount();
    for (int step : {Step::kBite, Step::kAllBitten}) {
        scene->stepIndex = step;
        for (int n : {1, 2, 3}) tapNode(puri(n));
        // The button is put by hand where it stands when shown, so the tap would reach it if the
        // step answered.
        scene->eatAgainButton->setPosition(design({568, 320}));
        tapNode(scene->eatAgainButton);
        EXPECT_EQ(scene->stepIndex, step);
    }
    EXPECT_EQ(bitten(), 0);
    EXPECT_EQ(eatSounds(), 0u);
    EXPECT_EQ(scene->eatCanvas->drawCount(), draws);
    EXPECT_EQ(captures(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Dishes, DahiPuriBites, ::testing::Values(kDishes[1]), dishName);
