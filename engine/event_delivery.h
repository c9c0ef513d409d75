#pragma once

#include "engine/interfaces/application.h"
#include "engine/interfaces/platform_events.h"

namespace eng {

class Engine;

// Hands one platform event to the engine and the game, the same way on every
// platform:
// - Touch: to the stage, which maps it into the running scene.
// - Resized: to Stage::resize.
// - Background: a `lifecycle` trace line, every sound paused (the music and each effect),
//   then the application's handler. An app in the background makes no sound, whatever the
//   game does there.
// - Foreground: the trace line, the application's handler, then exactly the sounds that
//   were playing resume.
// - Quit: nothing; ending the loop is the platform's business.
void deliverPlatformEvent(const PlatformEvent& event, Engine& engine, Application& app);

}  // namespace eng
