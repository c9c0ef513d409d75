#pragma once

#include <vector>

#include "engine/interfaces/platform_events.h"

namespace eng {

// No window: nothing arrives, and frames follow each other as fast as the machine allows.
class HeadlessPlatform : public Platform {
  public:
    std::vector<PlatformEvent> poll() override { return {}; }
    int pace() override { return 1; }
};

}  // namespace eng
