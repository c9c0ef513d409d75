#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/interfaces/application.h"
#include "engine/interfaces/platform_events.h"

class Recorder;

// The events that arrived, each handed to eng::deliverPlatformEvent (of several moves of one
// finger in a row only the last), each shown to `recorder` first, when there is one, with the
// time it is delivered at. False when the platform reported quit: what followed it is not
// delivered.
bool deliverEvents(eng::Platform& platform, eng::Engine& engine, eng::Application& app,
                   Recorder* recorder);

// One frame of a person playing: the events that arrived, then a step of the stage. False
// (and no step) when the platform reported quit.
bool liveFrame(eng::Platform& platform, eng::Engine& engine, eng::Application& app,
               Recorder* recorder);

// The loop of a person playing: paced frames until the platform reports quit.
void runLiveLoop(eng::Platform& platform, eng::Engine& engine, eng::Application& app,
                 Recorder* recorder);
