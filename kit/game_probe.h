#pragma once

#include <optional>
#include <string>

#include "engine/node.h"
#include "engine/stage.h"

namespace kit {

// The step machine and the menu bar of the running kitchen scene.
struct KitchenReading {
    int step = 0;  // stepIndex
    int drag = 0;  // dragMode
    bool menuOpen = false;
};

// The one door through which the tools outside the game (the players, the soak, the
// benchmarks) read it: read-only, and only what a script can ask about.
class GameProbe {
  public:
    explicit GameProbe(const eng::Stage& stage) : stage_(stage) {}

    // The running scene's name; empty while none runs.
    std::string sceneName() const;
    // The running scene's step machine and menu bar; none outside the kitchen scenes.
    std::optional<KitchenReading> kitchen() const;
    // The chosen dish, Level_Index.
    int level() const;
    // Whether the running scene hears touches (its first touch listener's switch); none when
    // it has no listener.
    std::optional<bool> touchOn() const;
    // The running scene's node named `name`; null when it has none.
    const eng::Node* node(const std::string& name) const;

  private:
    const eng::Stage& stage_;
};

}  // namespace kit
