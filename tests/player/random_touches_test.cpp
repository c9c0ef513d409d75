// The soak's random touches in a kitchen scene: a pressed finger's carry ends on the menu bar's
// setting button now and then, lifted there, cancelled there and sent to the background there.
#include "player/random_touches.h"

#include <gtest/gtest.h>

#include <vector>

#include "kitchen/play_area.h"
#include "tests/support/scene_fixture.h"

namespace {

using script::Command;

class RandomTouchesTest : public harness::SceneTest<PlayArea> {};

TEST_F(RandomTouchesTest, CarriesEndOnTheSettingButtonByReleaseByCancelAndByTheBackground) {
    start();
    const eng::Rect button = scene->settingButton->boundingBox();
    RandomTouches touches(7);
    int released = 0, cancelled = 0, backgrounded = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::vector<Command> lines = touches.next(engine->stage());
        if (lines.front().kind != Command::Kind::Touch) continue;
        // Press, moves, then what ends the touch, if anything.
        std::size_t last = 0;
        while (last + 1 < lines.size() && lines[last + 1].kind == Command::Kind::Touch &&
               lines[last + 1].phase == eng::TouchPhase::Moved) {
            ++last;
        }
        if (last == 0 || !button.contains(lines[last].target.point)) continue;
        if (last + 1 == lines.size()) continue;  // left down
        const Command& end = lines[last + 1];
        if (end.kind == Command::Kind::Touch && end.phase == eng::TouchPhase::Ended) ++released;
        if (end.kind == Command::Kind::Touch && end.phase == eng::TouchPhase::Cancelled)
            ++cancelled;
        if (end.kind == Command::Kind::Background) {
            ++backgrounded;
            ASSERT_GE(lines.size(), last + 4);
            EXPECT_EQ(lines[last + 3].kind, Command::Kind::Foreground) << "and back";
        }
    }
    EXPECT_GT(released, 0);
    EXPECT_GT(cancelled, 0);
    EXPECT_GT(backgrounded, 0);
}

}  // namespace
