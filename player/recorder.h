#pragma once

#include <ostream>
#include <vector>

#include "engine/geometry.h"
#include "engine/interfaces/platform_events.h"
#include "engine/ticks.h"

// Writes what a person does as a script that replays it: an `at S` line for every frame
// that had events, then the frame's touches (window pixels) and lifecycle events (a resized
// window is a comment line: scripts cannot resize). A touch
// that began and ended in one frame at one point becomes a `tap`; other touches of one frame
// become one line each, which a replay gives a frame each.
class Recorder {
  public:
    Recorder(std::ostream& out, eng::Size windowSize);
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // `now` is the time the event is delivered at, before that frame runs. Quit ends the
    // recording at that time.
    void record(eng::Ticks now, const eng::PlatformEvent& event);
    // Writes what is pending and an `at` of the end, so a replay lasts as long. Only once.
    void finish(eng::Ticks now);

  private:
    void writeFrame();

    std::ostream& out_;
    eng::Ticks frameTime_ = 0;
    std::vector<eng::PlatformEvent> frame_;
    bool finished_ = false;
};
