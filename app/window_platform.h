#pragma once

#include <vector>

#include "app/run_loop.h"
#include "engine/director.h"
#include "engine/platform/sdl/sdl_events.h"

// The events of the SDL window, and frames paced to 60 a second of real time (or as fast as
// the machine allows when unpaced).
class WindowPlatform : public Platform {
  public:
    WindowPlatform(const eng::Director& director, bool paced)
        : director_(director), paced_(paced) {}

    std::vector<eng::PlatformEvent> poll() override { return pump_.poll(director_.windowSize()); }
    void pace() override {
        if (paced_) pacer_.waitForNextFrame();
    }

  private:
    const eng::Director& director_;
    bool paced_;
    eng::SdlEventPump pump_;
    eng::FramePacer pacer_;
};
