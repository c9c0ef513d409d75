#pragma once

#include <vector>

#include "engine/interfaces/platform_events.h"
#include "engine/platform/sdl/adaptive_draw_scale.h"
#include "engine/platform/sdl/sdl_events.h"
#include "engine/platform/sdl/sdl_view.h"
#include "engine/stage.h"

// The events of the SDL window, and frames paced to 60 a second of real time (or as fast as
// the machine allows when unpaced). The window itself answers F11 and Esc. Paced frames that
// come late are drawn at fewer pixels (AdaptiveDrawScale).
class WindowPlatform : public eng::Platform {
  public:
    WindowPlatform(const eng::Stage& stage, bool paced) : stage_(stage), paced_(paced) {}

    std::vector<eng::PlatformEvent> poll() override {
        std::vector<eng::PlatformEvent> events = pump_.poll(stage_.windowSize());
        if (auto* window = dynamic_cast<eng::SdlView*>(stage_.view())) {
            for (eng::WindowRequest request : pump_.windowRequests()) window->apply(request);
        }
        return events;
    }
    int pace() override {
        if (!paced_) return 1;
        const int owed = pacer_.waitForNextFrame();
        if (auto* window = dynamic_cast<eng::SdlView*>(stage_.view())) {
            drawScale_.hostFrame(window->sdlRenderer(), pacer_.nowMs(), window->pixelsPerPoint());
        }
        return owed;
    }

  private:
    const eng::Stage& stage_;
    bool paced_;
    eng::SdlEventPump pump_;
    eng::FramePacer pacer_;
    eng::AdaptiveDrawScale drawScale_;
};
