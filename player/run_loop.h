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

// One frame of a person playing: the events that arrived, then `frames` steps of the stage
// (more than one when the host fell behind real time), of which only the last is drawn.
// False (and no step) when the platform reported quit.
bool liveFrame(eng::Platform& platform, eng::Engine& engine, eng::Application& app,
               Recorder* recorder, int frames = 1);

// The loop of a person playing: paced frames until the platform reports quit, as many as the
// platform says are owed, so the game keeps real time on a slow machine.
void runLiveLoop(eng::Platform& platform, eng::Engine& engine, eng::Application& app,
                 Recorder* recorder);
