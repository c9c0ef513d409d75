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
