#pragma once

#include <functional>

#include "assembly/assembly_scene.h"
#include "engine/geometry.h"

namespace assembly {

// A liquid served with the scene's `spoon` by two taps: the first dips it into the bowl, the
// second carries it to a puri and tips it out.

// Where the serving spoon rests beside the bowl, leaves to, points its hint hand from, and
// where the stars burst once the three puris have been served from it (design points).
inline constexpr eng::Vec2 kServingSpoonRest{150, 200};
inline constexpr eng::Vec2 kServingSpoonAway{-600, 200};
inline constexpr eng::Vec2 kServingSpoonHintStart{190, 242};
inline constexpr eng::Vec2 kServingSpoonBurst{564, 288};

// How the spoon leans while it waits; it stands up for the dip and leans back after the pour.
inline constexpr float kServingSpoonTilt = -30;

// The dip: the hint hand goes, the spoon stands up in the bowl and `load` shows on it;
// `contents` (null: the bowl keeps its level) sinks to `contentsScale` in 0.5 s. Touch rests
// for a second, so a quick second tap cannot pour at once; then `pourStep` takes the next tap.
void dipServingSpoon(AssemblyScene& scene, eng::Sprite* load, eng::Sprite* contents,
                     float contentsScale, int pourStep);

// The pour: the spoon travels in 1 s to `pourPoint` (design) and tips back, then `then` runs.
// Touch stays off from the tap on; whatever `then` leads to switches it back on.
void pourServingSpoon(AssemblyScene& scene, eng::Vec2 pourPoint, std::function<void()> then);

}  // namespace assembly
