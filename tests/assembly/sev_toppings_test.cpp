/*
 * Drags toppings from their bowls onto the three puris and checks which drops are taken, how the
 * bowl's contents shrink and what closes a course. The courses have to be played in order, because
 * a step opens only when the one before it is done; that is why the chutneys are served between
 * tomato and sev. Most tests skip the filling course through startToppings(), while the last one
 * plays it.
 */
#include <string>
#include <vector>

#include "tests/assembly/sev_fixture.h"
#include "tests/support/praise_words.h"

using SevToppings = SevTest;

TEST_P(SevToppings, EveryCourseTakesItsDropsOnlyOnTheLeftThenTheMiddleThenTheRightPuri) {
    startToppings();
    const float shrunk[] = {0.9f, 0.8f, 0.7f};
    for (int c = kOnionCourse; c <= kCorianderCourse; ++c) {
        const SevCourse& course = kSevCourses[c];
        for (int drop = 0; drop < 3; ++drop) {
            const int step = course.firstStep + drop;
            untilOffered(step);
            for (int other = 0; other < 3; ++other) {
                if (other == drop) continue;
                // Straight onto another puri, passing over nothing else.
                drag(sev().*course.bowl, puri(other), 1);
                EXPECT_EQ(scene->stepIndex, step)
                    << course.name << " drop " << drop << " taken by puri " << other;
                // Puris earlier in the order already carry this topping: at drop 1, puri(0) is
                // covered and only puri(2) must still be bare.
                if (other > drop) {
                    EXPECT_FALSE((sev().*course.onPuri[other])->visible())
                        << course.name << " drop " << drop;
                }
            }
            wait(0.4);
            // The scale follows the number of the drop and not of the drags: by the second drop
            // five drags have been made, two of them refused just now, and it stands at 0.8.
            EXPECT_FLOAT_EQ((sev().*course.contents)->scale(), shrunk[drop])
                << course.name << " drop " << drop;

            // Marks the place in the trace before the drag, so that bursts and sounds of earlier
            // courses are not counted below.
            const std::size_t before = trace.size();
            drag(sev().*course.bowl, puri(drop));
            ASSERT_EQ(scene->stepIndex, Step::kNone) << course.name << " drop " << drop;
            EXPECT_TRUE((sev().*course.onPuri[drop])->visible()) << course.name << " drop " << drop;
            if (drop < 2) continue;

            // The last drop: the piece goes home, then stars, a sparkle and a praise word.
            wait(1.6);
            const std::vector<harness::TraceLine> bursts =
                trace.where("particle").from(before).lines();
            ASSERT_EQ(bursts.size(), 1u) << course.name;
            const eng::Vec2 at = design({575, 280});
            EXPECT_TRUE(bursts[0].holds({{"x", at.x}, {"y", at.y}})) << bursts[0];
            const std::vector<std::string> sounds =
                trace.where("sound").from(before).values<std::string>("file");
            // The closing sounds are looked up from the end, as others come before them.
            ASSERT_GE(sounds.size(), 3u) << course.name;
            EXPECT_EQ(sounds[sounds.size() - 2], "all star .mp3") << course.name;
            EXPECT_TRUE(harness::isPraise(sounds.back())) << sounds.back();
        }
        if (c == kTomatoCourse)
            for (const SevChutney& chutney : kSevChutneys) serveChutney(chutney);
    }
}

TEST_P(SevToppings, ThePlateSlidesToTheFrontAndTheOnionBowlComesInFull) {
    startToppings();
    wait(1);
    // A puri and its masala share one resting place, so the filling must have travelled with the
    // shell.
    const struct {
        eng::Sprite* SevPuri::*sprite;
        eng::Vec2 at;
    } plate[] = {
        {&SevPuri::puriDish, {580, 250}},    {&SevPuri::puri1, {450, 290}},
        {&SevPuri::puri2, {680, 320}},       {&SevPuri::puri3, {575, 200}},
        {&SevPuri::puriMasala1, {450, 290}}, {&SevPuri::puriMasala2, {680, 320}},
        {&SevPuri::puriMasala3, {575, 200}},
    };
    for (const auto& row : plate) {
        eng::Sprite* sprite = sev().*row.sprite;
        EXPECT_TRUE(near(sprite->position(), row.at)) << sprite->name();
    }
    EXPECT_TRUE(sev().puriMasala3->visible());
    ASSERT_TRUE(untilStep(SevStep::kOnionLeft, 2));
    EXPECT_TRUE(near(sev().onionBowl->position(), {186, 238}));
    EXPECT_FLOAT_EQ(sev().onionInBowl->scale(), 1.0f);
    // The tamarind counter is ready long before its course: 1 here, then 2 and 3 as puris are
    // served, and 333 after the last.
    EXPECT_EQ(sev().imliSpoonState, 1);
}

TEST_P(SevToppings, TheTomatoBowlComesWithChoppedTomato) {
    startToppings();
    playTopping(kSevCourses[kOnionCourse]);
    ASSERT_TRUE(untilStep(SevStep::kTomatoLeft));
    EXPECT_EQ(sev().tomatoInBowl->imageName(), "Bowl_Tomatoe111.png");
    EXPECT_FLOAT_EQ(sev().tomatoInBowl->scale(), 1.0f);
    EXPECT_TRUE(near(sev().onionBowl->position(), {-600, 238}));
}

// Launch of the scene, the whole filling course, then every topping.
TEST_P(SevToppings, AFullPlateEndsWithTheTapToEatPopUp) {
    playCourse();
    // playUpTo() stops before the course it is given, hence the + 1 to include the coriander.
    playUpTo(kCorianderCourse + 1);
    ASSERT_TRUE(untilStep(Step::kBite, 5));
    const eng::Ticks hidden = now();
    // The pop-up opens as the coriander bowl has left.
    ASSERT_TRUE(runUntil([&] { return sev().taskLabel->imageName() == "Tap to Eat..."; }, 2));
    EXPECT_EQ(now() - hidden, 1_s);
    EXPECT_TRUE(near(sev().bhajiBowl->position(), {-600, 238}));
    wait(0.8);
    EXPECT_FLOAT_EQ(sev().taskBoard->scale(), sev().minScale);

    for (const SevCourse& course : kSevCourses)
        for (eng::Sprite* SevPuri::*on : course.onPuri)
            EXPECT_TRUE((sev().*on)->visible()) << (sev().*on)->name();
    // Chutneys are judged by scale, which goes from 0 to 0.8 when a puri is served, and not by
    // visibility as the toppings above are.
    for (const SevChutney& chutney : kSevChutneys) {
        EXPECT_EQ(sev().*chutney.counter, 333) << chutney.name;
        for (eng::Sprite* SevPuri::*on : chutney.onPuri)
            EXPECT_FLOAT_EQ((sev().*on)->scale(), 0.8f) << (sev().*on)->name();
    }
}

// The fixture casts the scene to SevPuri unchecked, so no other dish may be passed in here.
INSTANTIATE_TEST_SUITE_P(Sev, SevToppings, ::testing::ValuesIn(kSevOnly), dishName);
