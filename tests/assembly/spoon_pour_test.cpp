// The serving spoon as the child sees it pour: the liquid it carries tips out over the puri it
// fills, in every dish and on windows from 4:3 to 32:9.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "tests/assembly/sev_fixture.h"
#include "tests/support/drop_trials.h"

namespace {

const std::string kAssets = CHAAT_SOURCE_DIR "/assets";

// SpoonDish holds a pointer to a member of SpoonPour, while SpoonPour takes a SpoonCase that leads
// back to SpoonDish. Declaring the class first breaks that circle.
class SpoonPour;

// One dish's spoon: how its rounds are reached, the steps of a dip and a pour, and the liquid
// the spoon carries.
struct SpoonDish {
    const char* name;
    kit::Dish level;
    std::function<std::shared_ptr<AssemblyScene>()> make;
    // Called as this->*reach at the start of the test body, not in SetUp. The functions it points
    // to return void because an ASSERT_ macro leaves its function without a value.
    void (SpoonPour::*reach)();
    int dipStep;
    int pourStep;
    std::function<eng::Sprite*(AssemblyScene&)> load;
};

// The dish is borrowed, not owned: it points at one of the namespace constants below, which
// outlive the tests.
struct SpoonCase {
    std::string name;
    const SpoonDish* dish;
    eng::Size window;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages, not
// the raw bytes of the struct.
void PrintTo(const SpoonCase& c, std::ostream* out) {
    *out << c.name;
}

class SpoonPour : public harness::SceneTest<AssemblyScene, ::testing::TestWithParam<SpoonCase>> {
  public:
    // The phases open straight after the opening, as the masala course's end opens them.
    void reachPaniWater() {
        ASSERT_TRUE(untilStep(Step::kPourPotato));
        wait(3);
        static_cast<PaniPuri&>(*scene).Show_Pani_Bowl();
        ASSERT_TRUE(untilStep(PaniStep::kChooseFlavour));
        // Choosing a flavour comes before the dip step that pourOnce waits for.
        tapNode(static_cast<PaniPuri&>(*scene).paniBowl2);
    }
    void reachCurd() {
        ASSERT_TRUE(untilStep(Step::kPourPotato));
        wait(3);
        static_cast<DahiPuri&>(*scene).Show_Pani_Bowl();
    }
    void reachTamarind() {
        ASSERT_TRUE(untilStep(Step::kPourPotato));
        wait(3);
        SevPuri& sev = static_cast<SevPuri&>(*scene);
        sev.Show_Pani_Bowl();
        // The order in which drops fill the puris, which is not the order of their names: drop 1
        // is awaited at firstStep + 1 and goes to puri3.
        eng::Sprite* const puris[] = {sev.puri1, sev.puri3, sev.puri2};
        for (const SevCourse* course : {&kSevCourses[kOnionCourse], &kSevCourses[kTomatoCourse]})
            for (int drop = 0; drop < 3; ++drop) {
                ASSERT_TRUE(untilStep(course->firstStep + drop));
                wait(3);
                drag(sev.*course->bowl, puris[drop]);
            }
    }

  protected:
    void SetUp() override {
        makeEngine(GetParam().window);
        Level_Index = GetParam().dish->level;
        runScene(GetParam().dish->make());
    }

    // Dips and pours; the liquid's visible body on the last frame it shows, as the spoon
    // finishes tipping over the puri.
    eng::Rect pourOnce() {
        const SpoonDish& dish = *GetParam().dish;
        EXPECT_TRUE(untilStep(dish.dipStep));
        wait(3);
        tapNode(scene->spoon);
        // The first tap must already have moved the scene on to the pour when tapNode returns, or
        // the second tap would not be the pouring one.
        EXPECT_EQ(scene->stepIndex, dish.pourStep);
        wait(1.05);
        const eng::Ticks poured = tapNode(scene->spoon);
        const eng::Sprite* load = dish.load(*scene);
        eng::Rect liquid;
        // Measures before it runs each frame, so when the load hides, the rectangle still holds
        // its body from the last frame it showed. The limit of three seconds after the tap ends
        // the loop even if the load never hides.
        while (load->visible() && now() < poured + 3_s) {
            liquid = harness::visibleBody(*load, kAssets);
            runner->frame();
        }
        return liquid;
    }
};

// The dish constants stand after SpoonPour because taking the address of its members needs the
// complete class. Within a row, the scene type that make creates must be the one that load casts
// to, since static_cast checks nothing at run time.
const SpoonDish kPaniSpoon{"PaniPuri",
                           kit::kPaniPuri,
                           [] { return kit::SceneLayer::create<PaniPuri>(); },
                           &SpoonPour::reachPaniWater,
                           PaniStep::kDipSpoon,
                           PaniStep::kPourWater,
                           [](AssemblyScene& s) { return static_cast<PaniPuri&>(s).spoonPani; }};
const SpoonDish kCurdSpoon{"DahiPuri",
                           kit::kDahiPuri,
                           [] { return kit::SceneLayer::create<DahiPuri>(); },
                           &SpoonPour::reachCurd,
                           DahiStep::kCurdDip,
                           DahiStep::kCurdPour,
                           [](AssemblyScene& s) { return static_cast<DahiPuri&>(s).spoonDahi; }};
const SpoonDish kChutneySpoon{"SevPuri",
                              kit::kSevPuri,
                              [] { return kit::SceneLayer::create<SevPuri>(); },
                              &SpoonPour::reachTamarind,
                              SevStep::kTamarindDip,
                              SevStep::kTamarindServe,
                              [](AssemblyScene& s) { return static_cast<SevPuri&>(s).spoonImli; }};

float distance(eng::Vec2 a, eng::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Over the puri it fills: the liquid's middle above the puri's middle 70 %, the nearest of the
// three puris, and the liquid's lowest point between the puri's middle and 30 design units
// above its top.
TEST_P(SpoonPour, EachPourTipsOverThePuriItFills) {
    (this->*GetParam().dish->reach)();
    // Indexed by round, in the same order as the drops in reachTamarind; names must keep step with
    // it.
    eng::Sprite* const order[] = {scene->puri1, scene->puri3, scene->puri2};
    const char* const names[] = {"puri1", "puri3", "puri2"};
    // Design units become window units here, so the allowance grows and shrinks with the scene on
    // the different windows.
    const float reach = 30 * scene->minScale;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(names[round]);
        const eng::Rect liquid = pourOnce();
        ASSERT_FALSE(liquid.empty()) << "the spoon carries something to pour";
        const eng::Rect puri = harness::visibleBody(*order[round], kAssets);
        // Cutting 15 % from both sides leaves the middle 70 %: a puri from x 100 to 300 gives an
        // inset of 30, so the liquid's middle must lie from 130 to 270.
        const float inset = puri.size.width * 0.15f;
        EXPECT_GE(liquid.midX(), puri.minX() + inset)
            << "expected over x " << puri.minX() + inset << " to " << puri.maxX() - inset;
        EXPECT_LE(liquid.midX(), puri.maxX() - inset)
            << "expected over x " << puri.minX() + inset << " to " << puri.maxX() - inset;
        // Y grows upwards, so maxY is the top and minY the lowest point. With a puri from y 100 to
        // 180 and a reach of 30, the liquid's lowest point may lie from 140 to 210.
        EXPECT_LE(liquid.minY(), puri.maxY() + reach) << "the puri's top is at " << puri.maxY();
        EXPECT_GE(liquid.minY(), puri.midY()) << "the puri's middle is at " << puri.midY();
        for (int other = 0; other < 3; ++other) {
            if (other == round) continue;
            const eng::Rect beside = harness::visibleBody(*order[other], kAssets);
            // Distances run from middle to middle, height included, and the comparison is strict,
            // so a tie with a neighbour fails.
            EXPECT_LT(distance(liquid.center(), puri.center()),
                      distance(liquid.center(), beside.center()))
                << "nearer " << names[other] << " than the puri it fills";
        }
    }
}

std::vector<SpoonCase> spoonCases() {
    const struct {
        const char* name;
        eng::Size window;
    } kWindows[] = {{"Design", {1136, 640}},
                    {"WidePhone", {2400, 1080}},
                    {"Tablet", {1024, 768}},
                    {"FourThirds", {1600, 1200}},
                    {"UltraWide", {2276, 640}}};
    // Three dishes on five windows give 15 cases, named like "PaniPuri_Design". Tablet and
    // FourThirds share the 4:3 shape at different sizes, and 2276 x 640 is about 32:9.
    std::vector<SpoonCase> cases;
    for (const SpoonDish* dish : {&kPaniSpoon, &kCurdSpoon, &kChutneySpoon})
        for (const auto& w : kWindows)
            cases.push_back({std::string(dish->name) + "_" + w.name, dish, w.window});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Shapes, SpoonPour, ::testing::ValuesIn(spoonCases()),
                         [](const ::testing::TestParamInfo<SpoonCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // needs the names to be unique, which is why dish and window are
                             // joined by an underscore.
                             return info.param.name;
                         });

}  // namespace
