#pragma once

#include <vector>

#include "engine/application.h"
#include "engine/platform/sdl/sdl_events.h"
#include "engine/stage.h"
#include "engine/touch.h"

class Recorder;

// Where frames get their events and how fast they follow each other.
class Platform {
  public:
    virtual ~Platform() = default;
    // The events that arrived since the last frame, in order.
    virtual std::vector<eng::PlatformEvent> poll() = 0;
    // Waits for the next frame's turn.
    virtual void pace() = 0;
};

// No window: nothing arrives, and frames follow each other as fast as the machine allows.
class HeadlessPlatform : public Platform {
  public:
    std::vector<eng::PlatformEvent> poll() override { return {}; }
    void pace() override {}
};

// Hands one event to the game: a touch to the stage, background and foreground (with
// their `lifecycle` trace line) to the application. Quit is the loop's business.
void deliverEvent(const eng::PlatformEvent& event, eng::Stage& stage, eng::Application& app);

// The loop of a person playing: each frame delivers the events that arrived (of several
// moves of one finger in a row only the last), then steps the stage, until the platform
// reports quit. Every event is shown to `recorder` first, when
// there is one, with the time it is delivered at.
void runLiveLoop(Platform& platform, eng::Stage& stage, eng::Application& app, Recorder* recorder);
