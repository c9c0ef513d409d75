#include <vector>

#include "tests/assembly/sev_fixture.h"

class SevChutneys : public SevTest {
  protected:
    // Onion and tomato done: the tamarind's dip step has just opened.
    void reachChutneys() {
        startToppings();
        playTopping(kSevCourses[kOnionCourse]);
        playTopping(kSevCourses[kTomatoCourse]);
        ASSERT_TRUE(untilStep(SevStep::kTamarindDip));
    }
    // The bursts of stars at `designPoint` from the trace line numbered `from` on.
    std::vector<harness::TraceLine> burstsAt(eng::Vec2 designPoint, std::size_t from) const {
        const eng::Vec2 at = design(designPoint);
        return trace.where("particle", {{"file", "explosion_0.plist"}, {"x", at.x}, {"y", at.y}})
            .from(from)
            .lines();
    }
};

TEST_P(SevChutneys, TheSpoonCanBeDippedWhileItStillSlidesIn) {
    reachChutneys();
    wait(1.6);
    const float restX = design({150, 200}).x;
    ASSERT_LT(sev().spoon->position().x, restX) << "the spoon should still be on its way";
    ASSERT_GT(sev().spoon->position().x, design({-600, 200}).x);
    tapNode(sev().spoon);
    EXPECT_EQ(scene->stepIndex, SevStep::kTamarindServe);
    EXPECT_TRUE(sev().spoonImli->visible());
    wait(0.6);
    EXPECT_FLOAT_EQ(sev().imliInBowl->scale(), 0.9f);
    EXPECT_FLOAT_EQ(sev().spoon->rotation(), 0.0f);
}

TEST_P(SevChutneys, ASecondTapDuringADeliverySendsTheSpoonOnToTheNextPuriAtOnce) {
    reachChutneys();
    untilOffered(SevStep::kTamarindDip);
    tapNode(sev().spoon);
    wait(1);
    tapNode(sev().spoon);
    ASSERT_EQ(sev().imliSpoonState, 2);
    wait(0.5);
    const std::size_t sounds = pickUps();
    const eng::Ticks second = now();
    tapNode(sev().spoon);
    EXPECT_EQ(sev().imliSpoonState, 3) << "the second tap should serve the next puri";
    EXPECT_EQ(pickUps(), sounds + 1);
    EXPECT_EQ(scene->stepIndex, SevStep::kTamarindServe);

    // Each tap fills its own puri, a second after it.
    waitUntil(second + 1.3_s);
    EXPECT_FLOAT_EQ(sev().puriImli1->scale(), 0.8f);
    EXPECT_FLOAT_EQ(sev().puriImli3->scale(), 0.8f);
    EXPECT_FLOAT_EQ(sev().puriImli2->scale(), 0.0f);

    // One more dip and delivery serves the last puri and ends the tamarind.
    ASSERT_TRUE(untilStep(SevStep::kTamarindDip, 3));
    wait(1);
    tapNode(sev().spoon);
    wait(1);
    tapNode(sev().spoon);
    EXPECT_EQ(sev().imliSpoonState, 333);
    ASSERT_TRUE(untilStep(SevStep::kGarlicDip, 5));
    EXPECT_FLOAT_EQ(sev().puriImli2->scale(), 0.8f);
}

// Per chutney: the bowl that comes next and where it rests.
struct Handover {
    int chutney;
    eng::Sprite* SevPuri::*nextBowl;
    eng::Vec2 rest;
    int nextStep;
};

TEST_P(SevChutneys, AfterTheThirdDeliveryTheSpoonComesHomeThenTheChutneyEndsAndTheNextBowlComes) {
    const Handover handovers[] = {
        {0, &SevPuri::garlicBowlFront, {186, 238}, SevStep::kGarlicDip},
        {1, &SevPuri::greenBowlFront, {186, 238}, SevStep::kGreenDip},
        {2, &SevPuri::sevBowl, {186, 230}, Step::kSevLeft},
    };
    reachChutneys();
    for (const Handover& h : handovers) {
        const SevChutney& chutney = kSevChutneys[h.chutney];
        eng::Ticks third = 0;
        for (int turn = 0; turn < 3; ++turn) {
            untilOffered(chutney.dipStep);
            tapNode(sev().spoon);
            wait(1);
            third = tapNode(sev().spoon);
        }
        const std::size_t from = trace.size();
        EXPECT_EQ(sev().*chutney.counter, 333) << chutney.name;

        // Out to the puri in 1 s, the turn back in 0.3 s, home in 1 s.
        ASSERT_TRUE(runUntil(
            [&] {
                return near(sev().spoon->position(), {150, 200});
            },
            4))
            << chutney.name;
        EXPECT_EQ(now(), third + 2.3_s) << chutney.name;
        EXPECT_FALSE((sev().*chutney.load)->visible()) << chutney.name;

        // Half a second later the ending, with the stars, the sparkle and a praise word.
        ASSERT_TRUE(runUntil(
            [&] {
                return !burstsAt({564, 288}, from).empty();
            },
            2))
            << chutney.name;
        const eng::Ticks ending = burstsAt({564, 288}, from).front().tick;
        EXPECT_EQ(ending, third + 2.8_s) << chutney.name;
        const std::vector<harness::TraceLine> sounds = trace.where("sound").from(from).lines();
        ASSERT_GE(sounds.size(), 2u) << chutney.name;
        EXPECT_EQ(sounds[0].get<std::string>("file"), "all star .mp3") << chutney.name;
        EXPECT_EQ(sounds[1].tick, ending) << chutney.name << ": " << sounds[1];

        // The next bowl rests 2.5 s after the ending, less the frame in which its slide, run
        // from a call-back, takes its first step.
        eng::Sprite* next = sev().*h.nextBowl;
        ASSERT_TRUE(runUntil([&] { return near(next->position(), h.rest); }, 4)) << chutney.name;
        EXPECT_EQ(now(), ending + 2.5_s - 1_frames) << chutney.name;
        EXPECT_EQ(scene->stepIndex, h.nextStep) << chutney.name;
    }
    for (const SevChutney& chutney : kSevChutneys)
        EXPECT_EQ(sev().*chutney.counter, 333) << chutney.name << " was reset";
}

// A child who taps the spoon three times in a row serves all three puris with one dip; the
// chutney must still end once, or the next one would start over and over.
TEST_P(SevChutneys, QuickTapsServeEveryPuriAndTheChutneyEndsOnce) {
    reachChutneys();
    untilOffered(SevStep::kTamarindDip);
    tapNode(sev().spoon);
    wait(1);
    const std::size_t from = trace.size();
    for (int tap = 0; tap < 3; ++tap) {
        tapNode(sev().spoon);
        wait(0.2);
    }
    EXPECT_EQ(sev().imliSpoonState, 333);
    // With every puri served a fourth tap only plays the sound.
    const std::size_t sounds = pickUps();
    tapNode(sev().spoon);
    EXPECT_EQ(pickUps(), sounds + 1);
    EXPECT_EQ(sev().imliSpoonState, 333);
    ASSERT_TRUE(untilStep(SevStep::kGarlicDip, 5));
    wait(4);
    EXPECT_EQ(burstsAt({564, 288}, from).size(), 1u);
    EXPECT_EQ(trace.where("sound", {{"file", "all star .mp3"}}).from(from).count(), 1u);
    for (eng::Sprite* served : {sev().puriImli1, sev().puriImli3, sev().puriImli2})
        EXPECT_FLOAT_EQ(served->scale(), 0.8f) << served->name();

    // The garlic goes on from where the child is.
    tapNode(sev().spoon);
    wait(1);
    tapNode(sev().spoon);
    EXPECT_EQ(sev().garlicSpoonState, 2);
    wait(5);
    EXPECT_EQ(sev().garlicSpoonState, 2);
    EXPECT_EQ(sev().imliSpoonState, 333);
}

INSTANTIATE_TEST_SUITE_P(Sev, SevChutneys, ::testing::ValuesIn(kSevOnly), dishName);
