/*
 * Runs the game for a live player. Each pass polls the platform, thins out the moves, records and
 * delivers the events, steps the stage, and then asks the platform how many steps the next pass
 * owes. A quit travels back as false through each level and ends the loop.
 */
#include "player/run_loop.h"

#include "engine/event_delivery.h"
#include "player/recorder.h"

namespace {

bool isMove(const eng::PlatformEvent& event) {
    return event.kind == eng::PlatformEvent::Kind::Touch && event.phase == eng::TouchPhase::Moved;
}

// A mouse reports many moves a frame; the game wants where the finger is once a frame.
std::vector<eng::PlatformEvent> latestMoves(const std::vector<eng::PlatformEvent>& events) {
    // Only neighbours are compared, so moves keep their place among presses and lifts. For moves
    // of fingers 1, 1, 2, 1 the first is dropped and the other three stay.
    std::vector<eng::PlatformEvent> kept;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const bool overtaken = i + 1 < events.size() && isMove(events[i]) &&
                               isMove(events[i + 1]) &&
                               events[i].touch.id == events[i + 1].touch.id;
        if (!overtaken) kept.push_back(events[i]);
    }
    return kept;
}

}  // namespace

bool deliverEvents(eng::Platform& platform, eng::Engine& engine, eng::Application& app,
                   Recorder* recorder) {
    for (const eng::PlatformEvent& event : latestMoves(platform.poll())) {
        // Comes before the quit test because the recorder needs the quit to end its recording.
        if (recorder) recorder->record(engine.stage().now(), event);
        if (event.kind == eng::PlatformEvent::Kind::Quit) return false;
        eng::deliverPlatformEvent(event, engine, app);
    }
    return true;
}

bool liveFrame(eng::Platform& platform, eng::Engine& engine, eng::Application& app,
               Recorder* recorder, int frames) {
    if (!deliverEvents(platform, engine, app, recorder)) return false;
    eng::Stage& stage = engine.stage();
    if (frames <= 1) {
        stage.frame();
        return true;
    }
    // Only the last is seen.
    stage.setDrawing(false);
    // With 3 frames this runs 2 undrawn steps, and the third is drawn below once drawing is back
    // on.
    for (int i = 1; i < frames; ++i) stage.frame();
    stage.setDrawing(true);
    stage.frame();
    return true;
}

void runLiveLoop(eng::Platform& platform, eng::Engine& engine, eng::Application& app,
                 Recorder* recorder) {
    for (int owed = 1; liveFrame(platform, engine, app, recorder, owed);) owed = platform.pace();
}
