#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/stage.h"
#include "player/script_parser.h"

// Random lines for a script, from a seed: taps, drags, a finger pressed, moved and lifted (or
// cancelled, or sent to the background, or left down), waits, and trips to the background and
// back. Three touches in four land inside the box of a named node that the running scene shows,
// the rest anywhere in the window; none off it, where no finger can be. Half of a pressed
// finger's carries end on the menu bar's setting button, lifted, cancelled or sent to the
// background there.
class RandomTouches {
  public:
    explicit RandomTouches(std::uint32_t seed) : random_(seed) {}

    // The lines of one action, chosen in the stage's running scene as it is now.
    std::vector<script::Command> next(const eng::Stage& stage);
    // The touch and lifecycle events that lines deliver to the game.
    static int eventsOf(const std::vector<script::Command>& lines);

  private:
    eng::Vec2 point(const eng::Stage& stage);
    void endOnTheBar(std::vector<script::Command>& lines, eng::Vec2 at);
    void backgroundTrip(std::vector<script::Command>& lines);
    double uniform(double low, double high);
    int between(int low, int high);
    bool chance(double p);

    std::mt19937 random_;
};
