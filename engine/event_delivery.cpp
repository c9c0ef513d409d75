/*
 * A single switch turns one platform event into direct calls on the stage, trace, audio and
 * application, keeping no state between events. Background and foreground mirror each other:
 * pausing comes before the application's handler and resuming after it, so neither handler runs
 * between a resume and a pause.
 */
#include "engine/event_delivery.h"

#include "engine/engine.h"

namespace eng {

void deliverPlatformEvent(const PlatformEvent& event, Engine& engine, Application& app) {
    switch (event.kind) {
        case PlatformEvent::Kind::Touch:
            engine.stage().dispatchTouch(event.phase, {event.touch});
            break;
        case PlatformEvent::Kind::Resized:
            engine.stage().resize(event.size);
            break;
        case PlatformEvent::Kind::Background:
            engine.trace().emit(TraceEvent("lifecycle").str("op", "background"));
            engine.audio().pauseAll();
            app.onEnterBackground();
            break;
        case PlatformEvent::Kind::Foreground:
            engine.trace().emit(TraceEvent("lifecycle").str("op", "foreground"));
            app.onEnterForeground();
            engine.audio().resumeAll();
            break;
        case PlatformEvent::Kind::Quit:
            break;
    }
}

}  // namespace eng
