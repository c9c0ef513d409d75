#pragma once

#include <memory>

#include "engine/interfaces/application.h"

// The application object the platform talks to. Adds no data.
class GameApplication : public eng::Application {
  public:
    ContextAttributes contextAttributes() const override;
    bool onLaunchFinished() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
};

// The native entry point: logs its own name, then replaces the application object in the
// process-wide slot. The Java environment it receives on Android is not used.
void GameEntryPoint();
// The application object in the slot (null before the entry point ran).
GameApplication* gameApplication();
// The game leaves the process: the application object goes and the dish is back to the one a
// process starts with, so that a later entry point starts the game as a fresh process does (a
// player that plays one game after another in one process).
void GameExitPoint();
