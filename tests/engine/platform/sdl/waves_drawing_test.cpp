/*
 * Draws a white picture inside an eng::GridContainer and follows its left edge from frame to
 * frame. leftEdge() turns each drawn frame into one number, which is compared with the edge at
 * rest. The first test sets the wave state by hand to place a crest and then a trough, and the
 * second lets eng::waves drive it.
 */
#include <set>

#include "engine/actions.h"
#include "engine/grid_container.h"
#include "engine/sprite.h"
#include "tests/support/offscreen_fixture.h"

namespace {

using WavesDrawing = OffscreenScene;

// The leftmost lit column of row `y`, or -1.
int leftEdge(const eng::Image& frame, int y) {
    for (int x = 0; x < frame.width; ++x) {
        // Red alone is enough because the picture is white; the threshold of half brightness
        // ignores a faint, blended edge pixel.
        if (pixelAt(frame, x, y).r > 128) return x;
    }
    return -1;
}

TEST_F(WavesDrawing, ARipplingContainerDisplacesItsPictureAndAStillOneDoesNot) {
    writeFilled("white.png", 60, 40, eng::kWhite);
    auto grid = eng::GridContainer::create();
    auto* picture = grid->addChild(eng::Sprite::create(eng::textures(), "white.png"), 5);
    picture->setAnchor({0, 0});
    picture->setPosition(40, 10);  // covers 40..100 x 10..50
    scene_->addChild(grid, 5);

    const int still = leftEdge(drawFrame(), 30);
    EXPECT_NEAR(still, 40, 1) << "an idle container draws its children as they are";

    // One crest, timed so that it stands on the picture's left edge.
    eng::GridContainer::Waves waves;
    waves.active = true;
    waves.gridX = 10;
    waves.gridY = 5;
    waves.waves = 1;
    waves.amplitude = 20;
    // Comes to about 0.139 of the way through. With one wave over the whole run, the 0.5 added
    // below turns the crest into a trough.
    waves.progress = (1.5708f - 0.7f) / 6.2832f;
    grid->setWavesState(waves);
    const int crest = leftEdge(drawFrame(), 30);
    EXPECT_LT(crest, still - 10) << "the crest swells the picture towards the viewer";

    waves.progress += 0.5f;  // half a wave later a trough stands there
    grid->setWavesState(waves);
    EXPECT_GT(leftEdge(drawFrame(), 30), still + 3);
}

TEST_F(WavesDrawing, TheWavesActionRipplesWhileItRunsAndStopsAfter) {
    writeFilled("white.png", 60, 40, eng::kWhite);
    auto grid = eng::GridContainer::create();
    auto* picture = grid->addChild(eng::Sprite::create(eng::textures(), "white.png"));
    picture->setAnchor({0, 0});
    picture->setPosition(40, 10);
    scene_->addChild(grid);
    grid->runAction(eng::waves(1.0, 10, 5, 2, 20));

    std::set<int> edges;
    // The set keeps distinct positions only, so more than five entries means at least six
    // different edges over the 50 frames.
    for (int frame = 0; frame < 50; ++frame) edges.insert(leftEdge(drawFrame(), 30));
    EXPECT_GT(edges.size(), 5u) << "the edge moves from frame to frame";
    // These frames carry the action past its end, so that the last one drawn shows the container
    // at rest.
    for (int frame = 0; frame < 20; ++frame) drawFrame();
    EXPECT_NEAR(leftEdge(drawFrame(), 30), 40, 1) << "still again once the action is over";
}

}  // namespace
