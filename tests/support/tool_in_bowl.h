#pragma once

// Whether a stirring tool's working end is in its bowl as the child sees it: each of its
// pixels either over the bowl's opening or hidden behind the bowl's front layer.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/sprite.h"
#include "engine/ticks.h"
#include "tests/support/picture_pixels.h"

namespace harness {

// A bowl of two layers. Its opening is an ellipse in the back picture's pixels (from the top
// left); the front layer hides what lies behind it only when it is drawn over the tool.
struct BowlView {
    const eng::Sprite* back;
    const eng::Sprite* front;
    eng::Vec2 openingCentre;
    eng::Vec2 openingRadii;
};

struct WorkingEnd {
    int pixels = 0;                 // of the working end
    std::vector<eng::Vec2> astray;  // scene points of those seen outside the bowl
};

// The tool is held from above, so its working end is its lowest part: what of it lies less
// than `depth` (scene units) above its lowest pixel.
inline WorkingEnd workingEndInBowl(const eng::Sprite& tool, float depth, const BowlView& bowl,
                                   const std::string& assetDir) {
    const PicturePixels& toolPicture = PicturePixels::of(assetDir + "/" + tool.imageName());
    const PicturePixels& backPicture = PicturePixels::of(assetDir + "/" + bowl.back->imageName());
    const PicturePixels& frontPicture = PicturePixels::of(assetDir + "/" + bowl.front->imageName());
    const std::vector<eng::Vec2> drawn = toolPicture.opaqueOnScene(tool);
    float lowest = std::numeric_limits<float>::max();
    for (const eng::Vec2 p : drawn) lowest = std::min(lowest, p.y);
    const eng::Affine toBack = bowl.back->nodeToWorld().inverse();
    const eng::Affine toFront = bowl.front->nodeToWorld().inverse();
    const bool frontOverTool = bowl.front->z() > tool.z();
    WorkingEnd end;
    for (const eng::Vec2 p : drawn) {
        if (p.y > lowest + depth) continue;
        ++end.pixels;
        const eng::Vec2 inBack = toBack.apply(p);
        const float dx = (inBack.x - bowl.openingCentre.x) / bowl.openingRadii.x;
        const float dy =
            (backPicture.height() - inBack.y - bowl.openingCentre.y) / bowl.openingRadii.y;
        if (dx * dx + dy * dy <= 1.0f) continue;
        if (frontOverTool && PicturePixels::opaque(frontPicture.atContent(toFront.apply(p))))
            continue;
        end.astray.push_back(p);
    }
    return end;
}

// Frame by frame from `from` until `until` (`now()` and `frame()` the fixture's), the tool's
// working end, `what` in the failure, stays in its bowl; fails at the first frame it does not.
template <class Now, class Frame>
void expectStirringInBowl(const eng::Sprite& tool, float depth, const BowlView& bowl,
                          const std::string& assetDir, const char* what, eng::Ticks from,
                          eng::Ticks until, Now now, Frame frame) {
    while (now() < until) {
        const WorkingEnd end = workingEndInBowl(tool, depth, bowl, assetDir);
        ASSERT_GT(end.pixels, 0);
        if (!end.astray.empty()) {
            const eng::Vec2 p = end.astray.front();
            ADD_FAILURE() << eng::ticksToSeconds(now() - from) << " s into the stirring, "
                          << end.astray.size() << " of the " << end.pixels << " pixels of " << what
                          << " are outside the bowl, one at (" << p.x << ", " << p.y << ")";
            return;
        }
        frame();
    }
}

}  // namespace harness
