#pragma once

#include <vector>

#include "engine/application.h"
#include "engine/platform.h"
#include "engine/stage.h"

class Recorder;

// The loop of a person playing: each frame delivers the events that arrived (of several
// moves of one finger in a row only the last) through eng::deliverPlatformEvent, then steps
// the stage, until the platform reports quit. Every event is shown to `recorder` first, when
// there is one, with the time it is delivered at.
void runLiveLoop(eng::Platform& platform, eng::Stage& stage, eng::Application& app,
                 Recorder* recorder);
